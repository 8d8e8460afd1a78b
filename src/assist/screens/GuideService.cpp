/*
 * Decides when a screen's tour starts and remembers the outcome in the preference store. A
 * scheduled screen is watched for show events; after each one, once control is back in the event
 * loop, a pending request or else guide mode and the seen mark decide whether the tour runs, and a
 * tour that started is marked as seen. A request from the help centre takes the same path: the
 * module is stored as pending, its page is selected, and the page's own watcher picks the request
 * up.
 */
#include "GuideService.h"

#include "GuideModules.h"
#include "TourOverlay.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "shell/ShellPages.h"
#include "ui/SnackBar.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Runs the callback after the frame that shows the widget, each time it is shown again (the
// shell keeps its module pages and only switches between them); never once it is gone.
class AfterEachShow final : public QObject
{
public:
    // The watcher is the widget's child, so it is deleted with it, and a callback still queued
    // then is dropped. A widget already visible gets a first run here, as its show event has
    // passed.
    AfterEachShow(QWidget *widget, std::function<void()> callback)
        : QObject(widget), m_widget(widget), m_callback(std::move(callback))
    {
        widget->installEventFilter(this);
        if (widget->isVisible())
            fire();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous show events come from the window system, as when a minimised window is
        // restored, and do not count as a visit.
        if (watched == m_widget && event->type() == QEvent::Show && !event->spontaneous())
            fire();
        return false;
    }

private:
    void fire()
    {
        QTimer::singleShot(0, this, [this] {
            // The page may have been hidden again before the timer ran.
            if (m_widget && m_widget->isVisible())
                m_callback();
        });
    }

    QPointer<QWidget> m_widget;
    std::function<void()> m_callback;
};

} // namespace

GuideService &GuideService::instance()
{
    static GuideService service;
    return service;
}

QString GuideService::guideSeenPrefix()
{
    return profileKey(QStringLiteral("guide_seen_"));
}

QString GuideService::guideModeKey()
{
    return profileKey(QStringLiteral("guide_mode_enabled"));
}

QString GuideService::guidePendingKey()
{
    return profileKey(QStringLiteral("guide_pending_module"));
}

bool GuideService::startScreenGuide(QWidget *screen, const QStringList &highlightKeys)
{
    if (!screen)
        return false;
    const QList<TourStep> steps = visibleTourSteps(screen->window(), highlightKeys);
    if (steps.isEmpty())
        return false;
    TourOverlay::start(screen->window(), steps);
    return true;
}

void GuideService::scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys)
{
    new AfterEachShow(screen, [this, screen, screenKey, highlightKeys] {
        // The order matters: the check may use up the pending request, the tour is tried only if
        // the check agrees, and a screen that had no steps to show stays unseen.
        if (shouldShowGuide(screenKey) && startScreenGuide(screen, highlightKeys))
            markGuideSeen(screenKey);
    });
}

bool GuideService::shouldShowGuide(const QString &screenKey)
{
    // With "caja" pending, "pos" gets false and the request stays; "caja" gets true and the
    // request is removed, even if guide mode is off or the tour was seen.
    if (const std::optional<QString> pending = peekPendingGuide()) {
        if (*pending != screenKey)
            return false;
        takePendingGuide();
        return true;
    }
    return isGuideModeEnabled() && !isGuideSeen(screenKey);
}

void GuideService::markGuideSeen(const QString &screenKey)
{
    PreferenceStore::instance().setBool(guideSeenPrefix() + screenKey, true);
}

bool GuideService::isGuideSeen(const QString &screenKey)
{
    return PreferenceStore::instance().boolValue(guideSeenPrefix() + screenKey).value_or(false);
}

bool GuideService::isGuideModeEnabled()
{
    // A profile with no stored choice has guide mode on.
    return PreferenceStore::instance().boolValue(guideModeKey()).value_or(true);
}

void GuideService::setGuideModeEnabled(bool enabled)
{
    PreferenceStore::instance().setBool(guideModeKey(), enabled);
}

std::optional<QString> GuideService::peekPendingGuide()
{
    return PreferenceStore::instance().stringValue(guidePendingKey());
}

std::optional<QString> GuideService::takePendingGuide()
{
    std::optional<QString> pending = peekPendingGuide();
    if (pending)
        PreferenceStore::instance().remove(guidePendingKey());
    return pending;
}

void GuideService::setPendingGuide(const QString &screenKey)
{
    PreferenceStore::instance().setString(guidePendingKey(), screenKey);
}

void GuideService::resetGuides()
{
    PreferenceStore &preferences = PreferenceStore::instance();
    const QString prefix = guideSeenPrefix();
    for (const QString &key : preferences.keys()) {
        if (key.startsWith(prefix))
            preferences.remove(key);
    }
}

void GuideService::openGuideModule(const GuideModule &module, QWidget *context, const QSet<QString> &permissions,
                                   const std::function<void(int)> &selectModule)
{
    if (module.key == QLatin1String("ayuda")) {
        if (!startScreenGuide(context, module.highlightKeys))
            showSnackBar(context, QStringLiteral("Esta pantalla todavía no tiene pasos de la guía cargados."),
                         SnackKind::Info, std::chrono::seconds(2));
        return;
    }
    // Checked before anything is stored, since a request for a screen the user cannot reach would
    // hold back the other screens' tours.
    if (!canOpenGuideModule(module, permissions))
        return;
    // Stored before the page is selected, so that the page's watcher finds it.
    setPendingGuide(module.key);
    if (selectModule)
        selectModule(module.shellModule);
    // The module's screen takes the pending tour after the frame that shows it. A page that
    // plays none (a module still without its screen) leaves it behind, and it is dropped then,
    // or it would hold every automatic tour off for good; the new-product form and the fiscal
    // tab keep it until the user opens them.
    if (module.key == QLatin1String("producto") || module.key == QLatin1String("arca"))
        return;
    QTimer::singleShot(0, [this, key = module.key] {
        // A request for another module made in the meantime is left alone.
        if (peekPendingGuide() == key)
            takePendingGuide();
    });
}

bool canOpenGuideModule(const GuideModule &module, const QSet<QString> &permissions)
{
    if (!ShellPageRegistry::instance().canView(module.shellModule, permissions))
        return false;
    // This entry and the next share a shell page with another one, so seeing the page is not
    // enough.
    if (module.key == QLatin1String("producto"))
        return permissions.contains(QStringLiteral("inventory.manage"));
    if (module.key == QLatin1String("arca"))
        return permissions.contains(QStringLiteral("settings.manage"));
    return true;
}
