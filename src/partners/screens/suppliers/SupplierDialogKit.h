#pragma once

#include "ui/Icons.h"

#include <QDialog>
#include <QString>

#include <exception>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A dialog of the supplier screens: a title row with an icon, a body and a row of buttons
// at its end; sized by the window (dialogWidth, and a height of its own when given).
class SupplierDialog : public QDialog
{
    Q_OBJECT

public:
    SupplierDialog(QWidget *parent, const QString &name, IconKind icon, IconTone tone,
                   const QString &title, double width, int height = 0);

    QVBoxLayout *body() const { return m_body; }
    // A text button ("text") or a filled one ("filled") added to the button row.
    QPushButton *addButton(const QString &text, const QString &name, const QString &variant);
    void addButtonWidget(QWidget *button);

private:
    QVBoxLayout *m_body;
    QHBoxLayout *m_buttons;
};

// A centred, wrapped plain-text label in the muted colour: the text of an empty list.
QLabel *emptyListLabel(const QString &text, const QString &name, QWidget *parent);
// The text shown when an action fails: a refusal's own text, else "No se pudo " + action +
// ": " + the error.
QString actionFailureText(const QString &action, const std::exception &error);
