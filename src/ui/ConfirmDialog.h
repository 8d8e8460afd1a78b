#pragma once

#include "Icons.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QVBoxLayout;

// A question with two answers: a text button that answers no and a filled one that answers
// yes (the default). Closing it otherwise answers no.
class ConfirmDialog : public QDialog
{
    Q_OBJECT

public:
    ConfirmDialog(QWidget *parent, const QString &title, const QString &cancelLabel, const QString &confirmLabel,
                  std::optional<IconKind> titleIcon = std::nullopt, IconTone titleTone = IconTone::Primary);

    // Adds a paragraph (plain text unless told otherwise) or any widget to the body.
    void addText(const QString &text, Qt::TextFormat format = Qt::PlainText);
    void addBodyWidget(QWidget *widget);
    // The space between the body's parts, 12 unless told.
    void setBodySpacing(int spacing);
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QVBoxLayout *m_body;
    QPushButton *m_cancel;
    QPushButton *m_confirm;
};
