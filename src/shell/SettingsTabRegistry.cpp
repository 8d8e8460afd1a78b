/*
 * Keeps the settings tabs and the loose page parts in two lists searched by key. A tab must be
 * registered before setBuilder can give it a page, while registerPart takes a key that nothing
 * else knows. Readers get copies, so a later change doesn't reach a list already handed out.
 */
#include "SettingsTabRegistry.h"

#include <algorithm>

SettingsTabRegistry &SettingsTabRegistry::instance()
{
    // The list is filled before any caller sees it, and the language runs this initialiser once
    // even if threads race for the first call.
    static SettingsTabRegistry registry = [] {
        SettingsTabRegistry made;
        for (SettingsTab &tab : builtInSettingsTabs())
            made.registerTab(std::move(tab));
        return made;
    }();
    return registry;
}

void SettingsTabRegistry::registerTab(SettingsTab tab)
{
    // Replacing in place keeps the tab's position, which decides ties in tabs().
    const auto same = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const SettingsTab &t) { return t.key == tab.key; });
    if (same != m_tabs.end())
        *same = std::move(tab);
    else
        m_tabs.append(std::move(tab));
}

bool SettingsTabRegistry::setBuilder(const QString &key, SettingsPageBuilder build)
{
    for (SettingsTab &tab : m_tabs) {
        if (tab.key == key) {
            tab.build = std::move(build);
            return true;
        }
    }
    return false;
}

void SettingsTabRegistry::registerPart(const QString &key, SettingsPageBuilder build)
{
    for (auto &part : m_parts) {
        if (part.first == key) {
            part.second = std::move(build);
            return;
        }
    }
    m_parts.append({key, std::move(build)});
}

QList<SettingsTab> SettingsTabRegistry::tabs() const
{
    QList<SettingsTab> ordered = m_tabs;
    // Orders 2, 1, 2 registered as A, B, C come out as B, A, C.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SettingsTab &a, const SettingsTab &b) { return a.order < b.order; });
    return ordered;
}

SettingsPageBuilder SettingsTabRegistry::part(const QString &key) const
{
    for (const auto &part : m_parts) {
        if (part.first == key)
            return part.second;
    }
    return {};
}
