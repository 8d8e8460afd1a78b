#pragma once

#include "ui/ScreenGuides.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct GuideModule;

// Decides when a screen's guided tour starts by itself and starts tours on request. Its state
// lives in the preference store under the open profile's keys: which tours were seen, whether
// guide mode is on, and the module the help centre asked to show next.
class GuideService final : public ScreenGuides
{
public:
    static GuideService &instance();

    bool startScreenGuide(QWidget *screen, const QStringList &highlightKeys) override;
    // After each frame that shows the screen: starts its tour when shouldShowGuide says so, and
    // marks it seen once it started (so an unseen tour plays on the first visit, a requested one
    // on the visit it was requested for).
    void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys) override;

    // The pending module decides when set (and is taken by its own screen); else guide mode
    // and whether the tour was seen.
    bool shouldShowGuide(const QString &screenKey);
    void markGuideSeen(const QString &screenKey);
    bool isGuideSeen(const QString &screenKey);
    bool isGuideModeEnabled();
    void setGuideModeEnabled(bool enabled);
    std::optional<QString> peekPendingGuide();
    std::optional<QString> takePendingGuide();
    void setPendingGuide(const QString &screenKey);
    // Every screen of the open profile counts as unseen again.
    void resetGuides();

    // The help centre's "Iniciar": the help centre's own tour at once; any other module is set
    // pending and opened, but only when the permissions let the user reach its screen. Unless
    // it waits for the new-product form or the fiscal tab, a pending module that its screen did
    // not take once shown is dropped.
    void openGuideModule(const GuideModule &module, QWidget *context, const QSet<QString> &permissions,
                         const std::function<void(int)> &selectModule);

    static QString guideSeenPrefix();
    static QString guideModeKey();
    static QString guidePendingKey();
};

// Whether the permissions open the module's screen: the shell page's view key, and for the
// new-product form and the fiscal tab the right to use them.
bool canOpenGuideModule(const GuideModule &module, const QSet<QString> &permissions);
