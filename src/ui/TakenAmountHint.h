#pragma once

#include <QLabel>

class QLineEdit;

// The line under a field that takes a sum: while the user types it tells the amount that
// will be taken ("Se tomará $10000.00"), or that the text is not a number. Hidden while the
// field is empty. Without a parent it takes the field's.
class TakenAmountHint final : public QLabel
{
    Q_OBJECT

public:
    explicit TakenAmountHint(QLineEdit *field, QWidget *parent = nullptr);

private:
    void follow(const QString &text);
};
