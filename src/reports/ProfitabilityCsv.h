#pragma once

#include "ReportPeriod.h"
#include "SalesAnalytics.h"

#include "app/CsvWriter.h"

#include <QByteArray>

#include <chrono>
#include <functional>

// The profitability report of a period as a CSV file for a spreadsheet: the title block, the
// financial summary, the profitability by category and by product (every product sold) and
// the client ranking. UTF-8 without byte order mark, "," between fields; amounts unrounded.
QByteArray profitabilityCsv(const ReportPeriod &period, const SalesAnalytics &analytics,
                            const DateTime &issuedAt);

// The same file written in steps, so that the event loop can run between them.
class ProfitabilityCsvWriting
{
public:
    ProfitabilityCsvWriting(const ReportPeriod &period, SalesAnalytics analytics,
                            const DateTime &issuedAt);
    // Its rows read the analytics it holds.
    ProfitabilityCsvWriting(const ProfitabilityCsvWriting &) = delete;
    ProfitabilityCsvWriting &operator=(const ProfitabilityCsvWriting &) = delete;

    // Writes rows until the file is complete (true) or until passes (false).
    bool advance(std::chrono::steady_clock::time_point until);
    // How far the file has come, 0 to 1.
    double progress() const;
    // The file, once advance() said it is complete.
    QByteArray takeBytes() { return m_writer.takeBytes(); }

private:
    // A run of rows: how many, and the cells of each by its place in the run.
    struct Section
    {
        qsizetype count;
        std::function<QStringList(qsizetype)> row;
    };

    SalesAnalytics m_analytics;
    QList<Section> m_sections;
    qsizetype m_rows = 0;
    qsizetype m_section = 0;
    qsizetype m_next = 0; // in the section
    qsizetype m_written = 0;
    CsvWriter m_writer;
};
