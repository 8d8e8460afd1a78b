#pragma once

#include "ui/ConfirmDialog.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// A dialog that asks for one typed number. "Guardar" (or Enter) reads the field with the
// typed-number reader: a text that is not a number shows the reader's message in red and
// keeps the dialog open; a number the caller's rule refuses keeps it open too.
class NumberDialog final : public ConfirmDialog
{
    Q_OBJECT

public:
    struct Field
    {
        QString subject; // a bold line above the field, when given
        QString label;
        QString text;
        QString hint;
        QString prefix;
        // A sum of money: the amount that will be taken shows under the field.
        bool takesSum = false;
    };

    NumberDialog(QWidget *parent, const QString &title, const QString &confirmLabel,
                 const Field &field, std::function<bool(double)> accepts = {});

    QLineEdit *field() const { return m_field; }
    // The number read at the accepting "Guardar".
    std::optional<double> value() const { return m_value; }

    void accept() override;

private:
    QLineEdit *m_field;
    QLabel *m_message;
    std::function<bool(double)> m_accepts;
    std::optional<double> m_value;
};
