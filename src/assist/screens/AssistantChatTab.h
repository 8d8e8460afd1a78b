#pragma once

#include "assist/HelpAssistant.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// The help centre's chat with the assistant: the welcome, the question chips, the typed
// questions and their answers.
class AssistantChatTab final : public QWidget
{
    Q_OBJECT

public:
    using KeySource = std::function<std::optional<QString>()>;

    AssistantChatTab(HelpAssistant assistant, KeySource geminiKey, QWidget *parent = nullptr);

    // Asks the text (trimmed; an empty one does nothing).
    void ask(const QString &text);
    bool isWriting() const;
    int messageCount() const { return m_count; }

private:
    void addMessage(const AssistantMessage &message);
    void scrollToEnd();

    HelpAssistant m_assistant;
    KeySource m_geminiKey;
    QScrollArea *m_scroll;
    QVBoxLayout *m_messages;
    QLabel *m_writing;
    QLineEdit *m_input;
    int m_count = 0;
    // The list follows its end until the user moves it.
    bool m_scrollPending = false;
};
