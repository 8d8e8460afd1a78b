/*
 * Declares the help screen, which builds its tabs itself and lends out the tab widget and the
 * chat.
 */
#pragma once

#include "AssistantChatTab.h"
#include "GuidesTab.h"

#include <QWidget>

class QTabWidget;

// "Mesa de Ayuda": the assistant's chat and the guided tours.
class HelpCenterScreen final : public QWidget
{
    Q_OBJECT

public:
    HelpCenterScreen(HelpAssistant assistant, AssistantChatTab::KeySource geminiKey, std::function<void(int)> selectModule,
                     GuidesTab::PermissionSource permissions, DiagnosticSource diagnostic, QWidget *parent = nullptr);

    // Both pointers belong to the screen and die with it.
    QTabWidget *tabs() const { return m_tabs; }
    AssistantChatTab *chat() const { return m_chat; }

private:
    QTabWidget *m_tabs;
    AssistantChatTab *m_chat;
};
