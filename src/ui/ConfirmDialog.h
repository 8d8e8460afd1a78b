#pragma once

#include "Icons.h"

#include <QDialog>

#include <optional>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A question with two answers: a text button that answers no and a filled one that answers
// yes (the default). Closing it otherwise answers no. Answers too wide for one row are
// stacked.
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
    // A third answer, between the two: a button of the row that the caller connects.
    QPushButton *addMiddleButton(const QString &text, const QString &objectName);
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_body;
    QHBoxLayout *m_buttons;
    QPushButton *m_cancel;
    QPushButton *m_confirm;
};
