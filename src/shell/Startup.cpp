/*
 * Carries the program from its arguments to the first window and through the event loop.
 * startVendrix tries the profile chosen for start-up and falls back to the picker, which receives
 * openMainApplication as its callback, so both ways open a profile through the same function.
 */
#include "Startup.h"

#include "AppRoot.h"
#include "ProfilePickerApp.h"
#include "UnfinishedRestoreOffer.h"

#include "app/ProfileBackup.h"
#include "app/ProfileOpening.h"
#include "app/ProfileStore.h"
#include "app/ShellState.h"
#include "app/StartupArguments.h"

#include "data/AppDatabase.h"

#include "ui/QtSpanishTexts.h"
#include "ui/ScreenFit.h"
#include "ui/WheelGuard.h"

#include <QApplication>
#include <QLoggingCategory>

int runVendrix(int argc, char *argv[])
{
    // Debug and info output is silenced; warnings still reach the platform's log.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrix"));
    installQtSpanishTexts();
    installScreenFit();
    installWheelGuard();
    startVendrix(QApplication::arguments());
    const int code = app.exec();
    AppDatabase::instance().endSession();
    return code;
}

void startVendrix(const QStringList &arguments)
{
    removeStaleDatabaseCopies();
    std::optional<QString> problem = offerUnfinishedRestores();
    const StartupChoice choice = chooseStartupProfile(parseStartupArguments(arguments), ProfileStore::instance());
    if (choice.profileId) {
        try {
            openMainApplication(*choice.profileId);
            return;
        } catch (const std::exception &error) {
            problem = QStringLiteral("No se pudo abrir el perfil: ") + QString::fromUtf8(error.what());
        }
    }
    // Nobody keeps this pointer: the window deletes itself when closed.
    auto *picker = new ProfilePickerApp(openMainApplication);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setError(problem);
    picker->setNotice(choice.notice);
    picker->show();
}

void openMainApplication(const QString &profileId)
{
    // Comes before the window is made, so an error here leaves no half-built main window behind
    // and startVendrix can still show the picker.
    openProfile(profileId);
    auto *root = new AppRoot(ShellState::instance());
    root->setAttribute(Qt::WA_DeleteOnClose);
    root->show();
}
