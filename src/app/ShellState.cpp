#include "ShellState.h"

#include "data/AppDatabase.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ShellState> installedState;

QHash<QString, Role> rolesByCode(RoleListState &roleList)
{
    QHash<QString, Role> byCode;
    try {
        for (const Role &role : roleList.value())
            byCode.insert(role.code, role);
    } catch (const DatabaseError &) {
        // The list shows its own error; the map stays empty meanwhile.
    }
    return byCode;
}

} // namespace

ShellState::ShellState(Database &db)
    : m_db(db),
      m_users(*this),
      m_roles(*this),
      m_settings(db),
      m_hasUsers([this] { return m_users.countUsers() > 0; }),
      m_allUsers([this] { return m_users.allUsers(); }),
      m_roleList([this] { return m_roles.loadRoles(); }),
      m_roleByCode([this] { return rolesByCode(m_roleList); }),
      m_permissions(m_currentUser, m_roles),
      m_businessProfile([this] { return m_settings.loadOrCreateSettings(); })
{
    QObject::connect(&m_roleList, &StateHolderBase::changed, &m_roleByCode, &StateHolderBase::invalidate);
}

ShellState::~ShellState() = default;

ShellState &ShellState::instance()
{
    return installedState.installedOr([] { return ShellState(appDatabase()); });
}

void ShellState::setInstance(ShellState *state)
{
    installedState.setInstance(state);
}
