#pragma once

#include "StateHolder.h"

#include "data/User.h"

#include <optional>

// The logged-in user, or none. Only loginAs, logout, restoreSession and refreshCurrentUser
// (Session.h) set it; it is never persisted by itself.
class CurrentUserState final : public StateHolderBase
{
    Q_OBJECT

public:
    explicit CurrentUserState(QObject *parent = nullptr) : StateHolderBase(parent) {}

    const std::optional<User> &value() const { return m_user; }
    // Watchers are told unless the very same record is set again.
    void set(const std::optional<User> &user);
    // Back to nobody logged in, the start value.
    void invalidate() override { set(std::nullopt); }

private:
    std::optional<User> m_user;
};
