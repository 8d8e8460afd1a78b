/*
 * Starts the application: picks a profile, opens it and runs the event loop under the main window.
 * The command line is tried first; without a choice from it, a profile is created or the user is
 * asked. A standard exception on the way becomes an error box and exit code 1.
 */
#include "Startup.h"

#include "MainWindow.h"
#include "ProfileOpening.h"
#include "ProfileStore.h"

#include <QApplication>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>

#include <memory>

namespace {

// Until the profile picker exists: the first run creates a profile; with several, the user
// picks one from a list.
std::optional<QString> pickProfile()
{
    ProfileStore &store = ProfileStore::instance();
    const ProfileList list = store.loadProfileList();
    // With no profiles there is nothing to choose from, so the new one's id is returned without a
    // dialog.
    if (list.perfiles.isEmpty())
        return store.createProfile(QStringLiteral("Mi Negocio")).id;
    QStringList names;
    for (const ProfileEntry &entry : list.perfiles)
        names << entry.nombre;
    bool chosen = false;
    const QString name = QInputDialog::getItem(nullptr, QStringLiteral("Vendrix"),
                                               QStringLiteral("¿Con qué empresa trabajás hoy?"),
                                               names, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    return list.perfiles.at(names.indexOf(name)).id;
}

// Reads the list again because the profile may have been created a moment ago; an id that is not
// listed serves as its own name.
QString profileName(const QString &id)
{
    for (const ProfileEntry &entry : ProfileStore::instance().loadProfileList().perfiles) {
        if (entry.id == id)
            return entry.nombre;
    }
    return id;
}

} // namespace

int runVendrix(int argc, char *argv[])
{
    // Debug and info output is silenced; warnings still reach the platform's log.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrix"));

    // The QApplication is built before this block because the message box in the handler needs it.
    try {
        const StartupArguments arguments = parseStartupArguments(QApplication::arguments());
        std::optional<QString> id = chooseStartupProfile(arguments, ProfileStore::instance());
        if (!id)
            id = pickProfile();
        // Cancelling the list is a normal exit: code 0, with no profile opened.
        if (!id)
            return 0;
        openProfile(*id);
        auto window = std::make_unique<MainWindow>(profileName(*id));
        window->show();
        return app.exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QStringLiteral("Vendrix"),
                              QStringLiteral("No se pudo abrir el perfil: ")
                                  + QString::fromUtf8(error.what()));
        return 1;
    }
}
