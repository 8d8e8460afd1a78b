#include "ShellState.h"

#include "data/AppDatabase.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ShellState> installedState;

} // namespace

ShellState::ShellState(Database &db)
    : m_db(db),
      m_users(*this),
      m_roles(*this),
      m_settings(db),
      m_hasUsers([this] { return m_users.countUsers() > 0; }),
      m_allUsers([this] { return m_users.allUsers(); }),
      m_roleList([this] { return m_roles.loadRoles(); }),
      m_permissions(m_currentUser, m_roles),
      m_businessProfile([this] { return m_settings.loadOrCreateSettings(); })
{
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
