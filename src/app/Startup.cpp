#include "Startup.h"

#include "MainWindow.h"
#include "ProfileStore.h"

#include "data/AppDatabase.h"
#include "data/ProfileKey.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The last "--perfil=" wins; other arguments are ignored.
QString profileFromArguments(const QStringList &arguments)
{
    QString id;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--perfil=")))
            id = argument.mid(9).trimmed();
    }
    return id;
}

// The profile to open: the one asked for on the command line, else the last one used,
// else the only one listed, else a new default profile.
ProfileEntry chooseProfile(const QString &requested)
{
    ProfileStore &store = ProfileStore::instance();
    const ProfileList list = store.loadProfileList();
    const auto listed = [&](const QString &id) -> std::optional<ProfileEntry> {
        for (const ProfileEntry &entry : list.perfiles) {
            if (entry.id == id && isSafeProfileId(id))
                return entry;
        }
        return std::nullopt;
    };
    if (const auto entry = listed(requested))
        return *entry;
    if (list.activo) {
        if (const auto entry = listed(*list.activo))
            return *entry;
    }
    if (list.perfiles.size() == 1 && isSafeProfileId(list.perfiles.first().id))
        return list.perfiles.first();
    return store.createProfile(QStringLiteral("Mi Negocio"));
}

} // namespace

int runVendrix(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrix"));

    try {
        const ProfileEntry profile = chooseProfile(profileFromArguments(QApplication::arguments()));
        ProfileStore::instance().rememberLastProfile(profile.id);
        setCurrentProfileId(profile.id);
        openProfileDatabase(profile.id);

        MainWindow window(profile.nombre);
        window.show();
        return app.exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QStringLiteral("Vendrix"),
                              QStringLiteral("No se pudo abrir el perfil: ")
                                  + QString::fromUtf8(error.what()));
        return 1;
    }
}
