/*
 * Wires the repositories, permissions and cached holders of one profile database together and
 * drops cached values when accounts change. The repositories report changes through the listener
 * methods, and each of these invalidates the holders that the change can affect.
 */
#include "ShellState.h"

#include "Session.h"

#include "data/AppDatabase.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ShellState> installedState;

} // namespace

// Members are built in the order the class declares them, so m_currentUser and m_roles must stay
// above the members that receive them. The holders' lambdas run at the first read, not here.
ShellState::ShellState(Database &db)
    : m_db(db),
      m_roles(db, m_currentUser, *this),
      m_permissions(m_currentUser, m_roles),
      m_users(db, m_currentUser, m_permissions, m_roles, *this),
      m_settings(db),
      m_hasUsers([this] { return m_users.countUsers() > 0; }),
      m_allUsers([this] { return m_users.allUsers(); }),
      m_roleList([this] { return m_roles.loadRoles(); }),
      m_businessProfile([this] { return m_settings.loadOrCreateSettings(); })
{
}

ShellState::~ShellState() = default;

void ShellState::usersChanged()
{
    m_allUsers.invalidate();
}

void ShellState::userAdded()
{
    m_allUsers.invalidate();
    m_hasUsers.invalidate();
}

void ShellState::userEdited(qint64 id)
{
    m_allUsers.invalidate();
    m_permissions.invalidate();
    const std::optional<User> &loggedIn = m_currentUser.value();
    // Only an edit of the logged-in user's own record needs that user read again; a saved role
    // always does so.
    if (loggedIn && loggedIn->id == id)
        refreshCurrentUser(*this);
}

void ShellState::roleSaved()
{
    m_roleList.invalidate();
    m_permissions.invalidate();
    refreshCurrentUser(*this);
}

ShellState &ShellState::instance()
{
    return installedState.installedOr([] { return ShellState(appDatabase()); });
}

void ShellState::setInstance(ShellState *state)
{
    installedState.setInstance(state);
}

bool hasPermission(const QString &key)
{
    try {
        return ShellState::instance().permissions().hasPermission(key);
    } catch (const DatabaseError &) {
        return false;
    }
}
