// Settings screen benchmark: an administrator opens "Configuración del Sistema" over a fresh
// read of the settings record, the roles and the users, until the form is filled and the
// pages of all twelve tabs are built and laid out (offscreen, wide window).
#include "shell/SettingsScreen.h"

#include "app/Session.h"
#include "app/ShellState.h"

#include "data/AppDatabase.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "data/SecretStore.h"
#include "data/UserQueries.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTabs = 12;
// The seeding loop runs from 0 to kStaff inclusive, so the database holds 21 users: the
// administrator at 0 and cashiers 1 to 20.
constexpr int kStaff = 20;

void openSettingsAsAdministrator(benchmark::State &state)
{
    setCurrentProfileId(QStringLiteral("bench"));
    // Declared before the shell and the window so that it is destroyed after them: the shell works
    // on this holder's database.
    AppDatabase holder;
    holder.openProfileDatabase(QStringLiteral("bench"));
    ShellState shell(holder.database());
    // Each repetition opens the same database again.
    if (shell.users().countUsers() == 0) {
        // The user count guards this write: without it each repetition would add another 21 users
        // and the screen would have more to load every time.
        holder.database().write([&](WriteTxn &txn) {
            for (int i = 0; i <= kStaff; ++i) {
                User user = initUser();
                user.name = i == 0 ? QStringLiteral("Jefa") : QStringLiteral("Cajero %1").arg(i);
                user.email = QStringLiteral("staff%1@negocio.test").arg(i);
                user.role = i == 0 ? QStringLiteral("ADMIN") : QStringLiteral("CAJERO");
                user.pinCode = QStringLiteral("pbkdf2$1000$c2Fs$aGFzaA==");
                user.companyId = companyIdValue();
                userCollection(holder.database()).put(txn, user);
            }
        });
    }
    // The list cannot be empty here, as first() requires, because the block above has filled an
    // empty database.
    loginAs(shell, shell.users().allUsers().first());
    QWidget window;
    window.resize(1280, 800);
    window.show();

    for (auto _ : state) {
        state.PauseTiming();
        // Dropping the held values is not timed, but whatever the screen reads again because of it
        // is.
        shell.businessProfile().invalidate();
        shell.roleList().invalidate();
        shell.allUsers().invalidate();
        state.ResumeTiming();

        auto screen = std::make_unique<SettingsScreen>(shell, &window);
        screen->resize(window.size());
        screen->show();
        // show() leaves layout and paint work in the event queue; handling it here brings that
        // work into the measured time.
        QCoreApplication::processEvents();
        const auto *pages = screen->findChild<QStackedWidget *>();
        if (!screen->form().isFilled() || screen->tabBar()->count() != kTabs || pages->count() != kTabs)
            state.SkipWithError("the screen did not open with its twelve tabs");

        state.PauseTiming();
        // Deletes the screen before its parent window goes, which also takes it off the window's
        // list of children, so it is not deleted twice.
        screen.reset();
        // Objects handed to deleteLater() die here, off the clock, instead of piling up from one
        // iteration to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    setCurrentProfileId(QString());
}
// The whole function runs again for each repetition, but opening the database, seeding and login
// stay outside the timed loop.
BENCHMARK(openSettingsAsAdministrator)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // A throw-away home: the profile database, the preferences and the secrets live there.
    QTemporaryDir home;
    // These variables must be set before the application and the stores exist, so that paths
    // looked up from them fall inside the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    // A platform chosen by the caller is kept. QApplication reads this variable when it is built,
    // so it cannot be set later.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PreferenceStore preferences(home.filePath(QStringLiteral(".config/Vendrix/preferencias.sqlite")));
    PreferenceStore::setInstance(&preferences);
    FileSecretStore secrets(home.filePath(QStringLiteral(".config/Vendrix/secretos.json")));
    SecretStore::setInstance(&secrets);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The registered pointers lead to locals of main, so they are cleared before those are
    // destroyed.
    SecretStore::setInstance(nullptr);
    PreferenceStore::setInstance(nullptr);
    return 0;
}
