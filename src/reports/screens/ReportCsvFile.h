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

// Asks for the place with the save dialog and writes the bytes there, ".csv" appended when the
// path does not end with it. When the dialog or the write fails, the file goes to Documents.
// Gives the path written, or none when the user cancelled or even Documents failed.
std::optional<QString> saveReportCsv(QWidget *parent, const ReportCsvTarget &target,
                                     const QByteArray &bytes);
