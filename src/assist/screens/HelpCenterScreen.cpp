/*
 * Puts the help screen together: a title bar with the button for the help tour, above three tabs
 * for the chat, the manual and the guides. It keeps no logic of its own and passes its arguments
 * on to the tabs.
 */
#include "HelpCenterScreen.h"

#include "TrainingManualTab.h"

#include "ui/GuideKeys.h"
#include "ui/ScreenGuideButton.h"
#include "ui/TopBar.h"

#include <QTabWidget>
#include <QVBoxLayout>

HelpCenterScreen::HelpCenterScreen(HelpAssistant assistant, AssistantChatTab::KeySource geminiKey,
                                   std::function<void(int)> selectModule, GuidesTab::PermissionSource permissions,
                                   DiagnosticSource diagnostic, QWidget *parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_chat(new AssistantChatTab(assistant, std::move(geminiKey)))
{
    auto *bar = new TopBar(QStringLiteral("Mesa de Ayuda & Bot Guía"), this);
    // The help centre plays its tour only on request.
    bar->addActionWidget(new ScreenGuideButton(GuideTours::help, bar));
    // The first tab added becomes the current one, so the screen opens on the chat. The tab widget
    // takes over the pages, which are made without a parent.
    m_tabs->addTab(m_chat, QStringLiteral("Asistente Virtual Bot"));
    // "&&" shows the ampersand; a single one would mark a shortcut letter.
    m_tabs->addTab(new TrainingManualTab, QStringLiteral("Manual && Tutoriales Paso a Paso"));
    m_tabs->addTab(new GuidesTab(std::move(selectModule), std::move(permissions), std::move(diagnostic)), QStringLiteral("Guías en Pantalla"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(m_tabs, 1);
}
