#pragma once

#include "support/RecordingFileDialogs.h"
#include "support/ShellStateFixture.h"

#include "shell/SettingsScreen.h"

#include "app/Session.h"

#include "data/RoleQueries.h"

#include "ui/ThemeNameState.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A profile with an administrator logged in, a theme holder over its record and recording
// file dialogs, and the settings screen opened on it.
class SettingsScreenFixture
{
public:
    SettingsScreenFixture()
        : m_theme([this] { return m_state.state().settings().storedThemeName(); })
    {
        ThemeNameState::setInstance(&m_theme);
        m_admin = m_state.addUser(QStringLiteral("Jefa"), QStringLiteral("ADMIN"), quickHash(QStringLiteral("9999")));
        loginAs(m_state.state(), m_admin);
    }
    ~SettingsScreenFixture() { ThemeNameState::setInstance(nullptr); }

    ShellStateFixture &f() { return m_state; }
    ShellState &state() { return m_state.state(); }
    ThemeNameState &theme() { return m_theme; }
    RecordingFileDialogs &dialogs() { return m_dialogs; }
    const User &admin() const { return m_admin; }

    BusinessProfile stored() { return state().settings().loadOrCreateSettings(); }
    void storeRecord(const std::function<void(BusinessProfile &)> &change)
    {
        BusinessProfile record = stored();
        change(record);
        state().settings().saveSettings(record);
        state().businessProfile().invalidate();
    }

    std::unique_ptr<SettingsScreen> open(QSize size = QSize(1200, 800))
    {
        auto screen = std::make_unique<SettingsScreen>(state());
        screen->resize(size);
        screen->show();
        QCoreApplication::processEvents();
        return screen;
    }

    // Logs in a user of a role holding exactly these keys.
    User logInWithKeys(const QString &name, const QStringList &keys)
    {
        const User user = m_state.addUserWithKeys(name, keys);
        loginAs(state(), user);
        return user;
    }

    // The title the tab shows ("Ventas & POS"; the tab bar's text doubles the "&").
    static QString tabTitle(const SettingsScreen &screen, int index)
    {
        return screen.tabBar()->tabText(index).replace(QStringLiteral("&&"), QStringLiteral("&"));
    }

    template<typename W>
    static W *child(QWidget *root, const QString &name)
    {
        W *found = root->findChild<W *>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }

private:
    ShellStateFixture m_state;
    ThemeNameState m_theme;
    RecordingFileDialogs m_dialogs;
    User m_admin;
};

// Runs the action on the next modal dialog once it is open (the dialog itself, or nullptr).
inline void whenDialogOpens(std::function<void(QDialog *)> action)
{
    QTimer::singleShot(0, [action] { action(qobject_cast<QDialog *>(QApplication::activeModalWidget())); });
}
