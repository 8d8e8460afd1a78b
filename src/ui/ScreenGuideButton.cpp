/*
 * Links screens to an optional tour provider kept in one process-wide slot. Scheduling is silently
 * dropped while the slot is empty, whereas the button looks the provider up at each click and
 * answers with a message when no tour starts.
 */
#include "ScreenGuideButton.h"

#include "Icons.h"
#include "ScreenGuides.h"
#include "SnackBar.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ScreenGuides> installedGuides;

} // namespace

ScreenGuides *ScreenGuides::instance()
{
    return installedGuides.installed();
}

void ScreenGuides::setInstance(ScreenGuides *guides)
{
    installedGuides.setInstance(guides);
}

void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys)
{
    if (ScreenGuides *guides = ScreenGuides::instance())
        guides->scheduleScreenGuide(screen, screenKey, highlightKeys);
}

// The key and text are stored as dynamic properties, so a widget of any class can be an anchor
// without subclassing. Code that looks for anchors has to use these same property names; marking a
// widget again replaces both values.
void markGuideAnchor(QWidget *widget, const QString &key, const QString &text)
{
    widget->setProperty("guideKey", key);
    widget->setProperty("guideText", text);
}

ScreenGuideButton::ScreenGuideButton(QStringList highlightKeys, QWidget *parent)
    : QToolButton(parent), m_keys(std::move(highlightKeys))
{
    setObjectName(QStringLiteral("screenGuideButton"));
    setIcon(themedIcon(IconKind::HelpOutline, IconTone::BarIcons));
    setIconSize(QSize(24, 24));
    setToolTip(QStringLiteral("Ver guía de esta pantalla"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &ScreenGuideButton::startGuide);
}

void ScreenGuideButton::startGuide()
{
    ScreenGuides *guides = ScreenGuides::instance();
    // The tour gets the whole top-level window, not just the button's parent. No provider and a
    // tour that did not start lead to the same message.
    if (guides && guides->startScreenGuide(window(), m_keys))
        return;
    showSnackBar(this, QStringLiteral("Esta pantalla todavía no tiene pasos de la guía cargados."),
                 SnackKind::Info, std::chrono::seconds(2));
}
