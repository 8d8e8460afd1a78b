#pragma once

#include <QString>

class QLabel;
class QWidget;

// A wrapping label of plain text (the builder's texts never render as markup), with the
// style sheet's text role when given ("muted", "error", "warning").
QLabel *storeLabel(const QString &text, QWidget *parent, const QString &role = QString());
