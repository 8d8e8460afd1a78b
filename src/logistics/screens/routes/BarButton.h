#pragma once

#include "ui/Icons.h"

class QToolButton;
class QWidget;

// An icon button of a page's top bar, named for tests and with its tooltip.
QToolButton *barButton(IconKind icon, const QString &name, const QString &hint, QWidget *bar);
