#include "Startup.h"

#include "MainWindow.h"

#include "data/AppDatabase.h"
#include "data/ProfileDatabaseFile.h"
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

} // namespace

int runVendrix(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrix"));

    QString profileId = profileFromArguments(QApplication::arguments());
    if (!isSafeProfileId(profileId))
        profileId = QStringLiteral("principal");

    setCurrentProfileId(profileId);
    try {
        openProfileDatabase(profileId);
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QStringLiteral("Vendrix"),
                              QStringLiteral("No se pudo abrir el perfil: ")
                                  + QString::fromUtf8(error.what()));
        return 1;
    }

    MainWindow window(profileId);
    window.show();
    return app.exec();
}
