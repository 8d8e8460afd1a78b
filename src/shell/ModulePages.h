#pragma once

class QWidget;

// The page of a module of the main shell. Modules whose screens are not part of the program
// yet show a page with their title, so the rail and the menu are complete.
QWidget *createModulePage(int index, QWidget *parent);
