/*
 * Asks where a report should be saved and writes it there, with the documents folder as the
 * fallback for both steps.
 */
#include "ReportCsvFile.h"

#include "app/WholeFile.h"
#include "data/KnownFolders.h"
#include "data/storage/DateTime.h"
#include "ui/FileDialogs.h"

#include <exception>

namespace {

const QString kExtension = QStringLiteral(".csv");

// The clock in milliseconds is part of the name, as in prefix, 1700000000123 and ".csv", which
// keeps later fallbacks apart.
QString documentsPath(const ReportCsvTarget &target)
{
    return KnownFolders::instance().documents() + QLatin1Char('/') + target.fallbackPrefix
           + QString::number(DateTime::now().microsecondsSinceEpoch() / 1000) + kExtension;
}

} // namespace

std::optional<QString> chooseReportCsvPath(QWidget *parent, const ReportCsvTarget &target)
{
    try {
        std::optional<QString> path =
            FileDialogs::instance().saveFile(parent, target.dialogTitle, target.proposedName,
                                             QStringLiteral("Archivos CSV (*.csv)"));
        // "ventas" becomes "ventas.csv"; an empty result passes through unchanged.
        if (path && !path->endsWith(kExtension))
            path->append(kExtension);
        return path;
    } catch (const std::exception &) {
        return documentsPath(target);
    }
}

std::optional<QString> writeReportCsv(const QString &path, const ReportCsvTarget &target,
                                      const QByteArray &bytes)
{
    try {
        writeWholeFile(path, bytes);
        return path;
    } catch (const std::exception &) {
    }
    // Reached only when the first write threw. The returned path may therefore differ from the one
    // asked for, and an empty result means both writes failed.
    try {
        const QString fallback = documentsPath(target);
        writeWholeFile(fallback, bytes);
        return fallback;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
