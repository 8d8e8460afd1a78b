#pragma once

#include "FakeSecretStore.h"
#include "FakeStoreBuilder.h"
#include "ShellStateFixture.h"

#include "app/InstallationSettings.h"
#include "app/Session.h"

#include <QStringList>

// A profile whose installation points at a fake store builder, with secrets in memory and a
// user holding the web store's keys logged in.
class StoreBuilderFixture
{
public:
    StoreBuilderFixture()
    {
        InstallationSettings::setInstance(&m_builder.installation());
        logInWithKeys(QStringLiteral("Encargada"),
                      {QStringLiteral("webstore.view"), QStringLiteral("webstore.manage")});
    }
    ~StoreBuilderFixture() { InstallationSettings::setInstance(nullptr); }

    ShellStateFixture &f() { return m_state; }
    ShellState &state() { return m_state.state(); }
    FakeStoreBuilder &builder() { return m_builder; }
    FakeSecretStore &secrets() { return m_secrets; }
    PreferenceStore &preferences() { return m_state.profile().home().preferences(); }

    // Logs in a user of a role holding exactly these keys.
    User logInWithKeys(const QString &name, const QStringList &keys)
    {
        const User user = m_state.addUserWithKeys(name, keys);
        loginAs(state(), user);
        return user;
    }

private:
    ShellStateFixture m_state;
    FakeSecretStore m_secrets;
    FakeStoreBuilder m_builder;
};
