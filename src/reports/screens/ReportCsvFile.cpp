#include "ReportCsvFile.h"

#include "app/WholeFile.h"
#include "data/KnownFolders.h"
#include "data/storage/DateTime.h"
#include "ui/FileDialogs.h"

#include <exception>

namespace {

const QString kExtension = QStringLiteral(".csv");

// The chosen place; nothing when cancelled; throws when the dialog or the write fails.
std::optional<QString> saveChosen(QWidget *parent, const ReportCsvTarget &target,
                                  const QByteArray &bytes)
{
    std::optional<QString> path = FileDialogs::instance().saveFile(
        parent, target.dialogTitle, target.proposedName, QStringLiteral("Archivos CSV (*.csv)"));
    if (!path)
        return std::nullopt;
    if (!path->endsWith(kExtension))
        path->append(kExtension);
    writeWholeFile(*path, bytes);
    return path;
}

} // namespace

std::optional<QString> saveReportCsv(QWidget *parent, const ReportCsvTarget &target,
                                     const QByteArray &bytes)
{
    try {
        return saveChosen(parent, target, bytes);
    } catch (const std::exception &) {
    }
    try {
        const QString path =
            KnownFolders::instance().documents() + QLatin1Char('/') + target.fallbackPrefix
            + QString::number(DateTime::now().microsecondsSinceEpoch() / 1000) + kExtension;
        writeWholeFile(path, bytes);
        return path;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
