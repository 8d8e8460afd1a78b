#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// A text field of the partner forms in the theme's look: its label above, the line edit
// (named as the field) and, under it, the "Campo obligatorio" of a required field left blank.
class PartnerTextField final : public QWidget
{
    Q_OBJECT

public:
    PartnerTextField(const QString &label, const QString &name, const QString &text, bool required,
                     QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    // False, with the message shown, for a required field whose text is empty or only blanks.
    bool validate();

private:
    bool m_required;
    QLineEdit *m_edit;
    QLabel *m_message;
};
