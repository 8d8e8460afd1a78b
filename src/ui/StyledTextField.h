#pragma once

#include "Icons.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;

// A labelled form field with an icon at its start, a filled rounded background, optionally
// hidden text with a show/hide button, and an optional "required" check. Its colours are the
// applied theme's, as every other field's.
class StyledTextField final : public QWidget
{
    Q_OBJECT

public:
    enum class Keyboard { Text, Number, Url };

    struct Options
    {
        QString label;
        IconKind icon = IconKind::Badge;
        bool secret = false;
        bool required = false;
        Keyboard keyboard = Keyboard::Text;
        // The show/hide button pictures its action (an open eye while the text is hidden)
        // instead of the text's state (a crossed-out eye while hidden).
        bool eyeShowsAction = false;
    };

    explicit StyledTextField(const Options &options, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    bool isTextHidden() const { return m_hidden; }
    // The show/hide button of a secret field; nullptr otherwise.
    QAction *visibilityAction() const { return m_toggle; }

    // The field's message, shown under it: "Campo requerido" for a required field whose text
    // is empty or only blanks, none otherwise.
    std::optional<QString> validate();

Q_SIGNALS:
    void submitted();

private:
    void setTextHidden(bool hidden);

    Options m_options;
    QLineEdit *m_edit;
    QLabel *m_message;
    QAction *m_toggle = nullptr;
    bool m_hidden;
};
