#pragma once

#include "ShellModules.h"

#include "ui/Icons.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class ChangeCounter;
class QWidget;
class ShellState;

// What a module's page is built with when a main shell first shows it.
struct ShellPageContext
{
    ShellState &state;
    // The module's counter, raised when the module is chosen while it is already shown; a
    // page that listens goes back to its first state.
    ChangeCounter &changes;
    // Opens another module the way the side menu does (the dashboard's tiles, the tours).
    std::function<void(int module)> selectModule;
};

// A module's page in the main shell: its number, its label and icon in the side menu, the
// ".view" key that lets a user see it, and what builds it.
struct ShellPage
{
    ShellModule module;
    QString title;
    IconKind icon;
    QString viewKey;
    std::function<QWidget *(const ShellPageContext &context, QWidget *parent)> create;
};

// The pages of the main shell, registered by their modules at start-up (before the first
// shell starts); the side menu, selectModule and the permission checks read them from here.
class ShellPageRegistry
{
public:
    static ShellPageRegistry &instance();

    // Adds the module's page; one already there for the same module is replaced.
    void add(ShellPage page);
    bool contains(int module) const { return find(module) != nullptr; }
    // The registered module's page, else nothing.
    const ShellPage *find(int module) const;
    // In module-number order.
    const QList<ShellPage> &pages() const { return m_pages; }
    // Yes for a registered module without a view key, else exactly when the permissions hold its key.
    bool canView(int module, const QSet<QString> &permissions) const;
    // The registered modules the permissions let see, ascending.
    QList<int> allowedModules(const QSet<QString> &permissions) const;
    void clear() { m_pages.clear(); }

private:
    QList<ShellPage> m_pages;
};
