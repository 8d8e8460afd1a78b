/*
 * Keeps at most one page per module in a list that add holds sorted by module number, so pages()
 * and allowedModules come out ascending without sorting. The permission checks go through find,
 * which makes a number without a page never viewable.
 */
#include "ShellPages.h"

#include <algorithm>

ShellPageRegistry &ShellPageRegistry::instance()
{
    static ShellPageRegistry registry;
    return registry;
}

void ShellPageRegistry::add(ShellPage page)
{
    const auto at = std::lower_bound(m_pages.begin(), m_pages.end(), page.module,
                                     [](const ShellPage &held, int module) { return held.module < module; });
    if (at != m_pages.end() && at->module == page.module)
        *at = std::move(page);
    else
        m_pages.insert(at, std::move(page));
}

// The pointer aims into m_pages, so a later add or clear can leave it dangling; use it at once
// instead of keeping it.
const ShellPage *ShellPageRegistry::find(int module) const
{
    const auto at = std::find_if(m_pages.begin(), m_pages.end(),
                                 [module](const ShellPage &page) { return page.module == module; });
    return at == m_pages.end() ? nullptr : &*at;
}

bool ShellPageRegistry::canView(int module, const QSet<QString> &permissions) const
{
    const ShellPage *page = find(module);
    return page && (page->viewKey.isEmpty() || permissions.contains(page->viewKey));
}

QList<int> ShellPageRegistry::allowedModules(const QSet<QString> &permissions) const
{
    QList<int> allowed;
    for (const ShellPage &page : m_pages) {
        if (canView(page.module, permissions))
            allowed << page.module;
    }
    return allowed;
}
