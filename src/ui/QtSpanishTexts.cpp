/*
 * Loads one Qt translation catalogue and installs it for the whole application.
 */
#include "QtSpanishTexts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtSpanishTexts()
{
    // Parented to the application because an installed translator has to outlive this call; on
    // failure it is deleted here instead.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_es"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        qWarning().noquote() << "Qt's Spanish texts (qtbase_es) were not found in" << folder;
        delete translator;
        return false;
    }
    return true;
}
