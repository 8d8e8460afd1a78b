#pragma once

#include <QString>

class QLabel;
class QWidget;

// A form field under its caption (muted, small), optionally over a muted hint: the label stays
// visible once the field holds a value. The input the caption names (the field itself unless
// told, for a field inside a box of its own) becomes the caption's buddy and takes the caption
// as its accessible name.
QWidget *captionedField(const QString &caption, QWidget *field, const QString &hint = QString(),
                        QWidget *input = nullptr);
