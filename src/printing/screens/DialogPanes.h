#pragma once

#include <QString>

class QFrame;
class QScrollArea;
class QWidget;

// The panes the printing dialogs and pages are laid out with.

// A frameless area that scrolls its content vertically, the content as wide as the area.
QScrollArea *verticalScrollPane(const QString &objectName, QWidget *parent);
// The thin vertical line between two panes.
QFrame *paneDivider(QWidget *parent);
