#pragma once

class QWidget;

// Fills the tab with the content in a frameless vertical scroll, the help centre's version
// line last.
void fillScrollingTab(QWidget *tab, QWidget *content);
