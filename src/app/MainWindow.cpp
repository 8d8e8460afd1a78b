/*
 * Builds a window that shows the open profile's name in its title and in a centred label, which
 * the window owns and deletes.
 */
#include "MainWindow.h"

#include <QLabel>

MainWindow::MainWindow(const QString &profileName, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Vendrix — %1").arg(profileName));
    auto *welcome = new QLabel(QStringLiteral("Perfil abierto: %1").arg(profileName), this);
    welcome->setObjectName(QStringLiteral("profileLabel"));
    welcome->setAlignment(Qt::AlignCenter);
    setCentralWidget(welcome);
    resize(1200, 800);
}
