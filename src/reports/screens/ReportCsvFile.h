#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// Where a report's CSV file goes.
struct ReportCsvTarget
{
    QString dialogTitle;
    QString proposedName;
    // The name in Documents when the chosen place fails: prefix + milliseconds + ".csv".
    QString fallbackPrefix;
};

// The place the save dialog gives, ".csv" appended when the path does not end with it; none
// when the user cancelled. A dialog that fails gives the place in Documents.
std::optional<QString> chooseReportCsvPath(QWidget *parent, const ReportCsvTarget &target);

// Writes the bytes to the path, replacing the file there only once they are all written; when
// that fails, the file goes to Documents. Gives the path written, or none when even Documents
// failed.
std::optional<QString> writeReportCsv(const QString &path, const ReportCsvTarget &target,
                                      const QByteArray &bytes);
