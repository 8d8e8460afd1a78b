#pragma once

#include "ui/Icons.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class SettingsForm;
class SettingsScreen;

// The tabs of the settings screen. The shell registers the twelve sections at start-up, its
// own six with their pages; the modules give the others their pages (and the guide part of
// "Apariencia") with setBuilder and registerPart. A section without a page shows its title.

// Makes a tab's page: given the screen's one form, whether the wide layout applies, and the
// screen, which an action finishing later must check before it shows anything.
using SettingsPageBuilder = std::function<QWidget *(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen)>;

struct SettingsTab
{
    QString key;
    QString title;
    IconKind icon = IconKind::Settings;
    int order = 0;
    QString permission; // the key that shows the tab
    SettingsPageBuilder build;
};

// The section keys, for the modules that give them their pages.
namespace SettingsTabKey {
inline const QString business = QStringLiteral("negocio");
inline const QString appearance = QStringLiteral("apariencia");
inline const QString pos = QStringLiteral("ventas");
inline const QString users = QStringLiteral("usuarios");
inline const QString roles = QStringLiteral("roles");
inline const QString security = QStringLiteral("seguridad");
inline const QString fiscal = QStringLiteral("fiscal");
inline const QString printing = QStringLiteral("impresion");
inline const QString ai = QStringLiteral("ia");
inline const QString integrations = QStringLiteral("integraciones");
inline const QString sync = QStringLiteral("sincronizacion");
inline const QString backup = QStringLiteral("respaldo");
// The guide-mode part at the top of "Apariencia".
inline const QString guideModePart = QStringLiteral("apariencia.guia");
} // namespace SettingsTabKey

class SettingsTabRegistry
{
public:
    // The process registry, holding the twelve sections from its first use.
    static SettingsTabRegistry &instance();

    // Adds the tab, or replaces the one with the same key.
    void registerTab(SettingsTab tab);
    // Gives the tab its page; false when no tab has that key.
    bool setBuilder(const QString &key, SettingsPageBuilder build);
    void registerPart(const QString &key, SettingsPageBuilder build);

    // Every tab by order (then by registration).
    QList<SettingsTab> tabs() const;
    // The part with that key, or an empty builder.
    SettingsPageBuilder part(const QString &key) const;

private:
    QList<SettingsTab> m_tabs;
    QList<std::pair<QString, SettingsPageBuilder>> m_parts;
};

// The twelve sections of the settings screen, the shell's own six with their pages.
QList<SettingsTab> builtInSettingsTabs();
