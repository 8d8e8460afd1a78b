#pragma once

#include "ui/Icons.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DashboardStoreActions;
class PreferenceStore;
struct Theme;

// One quick-access tile of the dashboard: it opens a module, or runs an action of the web
// store. A store tile without its action (the hook not installed) shows disabled.
struct DashboardShortcut
{
    QString key; // stored in the preference
    QString label;
    IconKind icon;
    std::optional<int> moduleIndex;
    std::function<void(QWidget *screen)> action;
    QColor color;
    QColor backgroundColor;

    bool isStoreAction() const { return !moduleIndex; }
};

// The sixteen tiles in their order, coloured from the theme's three pairs in rotation; the
// "editor" and "web" tiles run the installed store actions, when there are any.
QList<DashboardShortcut> dashboardShortcutCatalogue(const Theme &theme,
                                                    DashboardStoreActions *store);

// The catalogue's tiles of the keys in their order: an unknown key is skipped, a repeated one
// gives one tile at its first place.
QList<DashboardShortcut> visibleShortcuts(const QList<DashboardShortcut> &catalogue,
                                          const QStringList &keys);

// The profile's chosen keys ("dashboard_shortcuts"), else the four default keys.
QStringList loadDashboardShortcuts(PreferenceStore &preferences);
// Stores the keys as chosen, an empty list included.
void saveDashboardShortcuts(PreferenceStore &preferences, const QStringList &keys);
