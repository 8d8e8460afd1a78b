#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

// An outlined text field of the drivers' forms: its label above, the line edit (named as the
// field) after an optional prefix, and a red message under it, hidden while there is none.
class LogisticsField final : public QWidget
{
    Q_OBJECT

public:
    LogisticsField(const QString &label, const QString &name, QWidget *parent = nullptr,
                   const QString &prefix = QString());

    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    // Shows the message under the field; an empty one hides it.
    void setMessage(const QString &message);
    QString message() const;

private:
    QLineEdit *m_edit;
    QLabel *m_message;
};

// The amount a user typed in the field (decimal comma or point), else nothing, with
// "Ingrese un importe válido" shown under it for a text that is no number, a negative or, when
// zero is refused, 0.
std::optional<double> readTypedAmount(LogisticsField *field, bool refuseZero);
