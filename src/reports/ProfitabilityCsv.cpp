/*
 * Builds the CSV from a list of sections, each a row count and a function that makes a row by its
 * place. The constructor lays the sections down in the order of the file, with fixed texts between
 * the runs of category, product and client rows. Those runs are formatted only as advance() asks
 * for them, from the analytics the object holds. m_section and m_next remember where advance()
 * stopped, and takeBytes() is due once it has returned true.
 */
#include "ProfitabilityCsv.h"

#include "ReportFileTexts.h"

#include "data/Money.h"

namespace {

QString number(double value)
{
    return csvNumberText(value);
}

QString percent(double value)
{
    // Percentages are rounded to two decimals, unlike the amounts.
    return formatFixed(value, 2) + QLatin1Char('%');
}

QString name(const QString &text)
{
    // For the names that come from the data, which go through spreadsheetSafeText() before they
    // become cells.
    return spreadsheetSafeText(text);
}

} // namespace

ProfitabilityCsvWriting::ProfitabilityCsvWriting(const ReportPeriod &period,
                                                 SalesAnalytics analytics, const DateTime &issuedAt)
    : m_analytics(std::move(analytics))
{
    // Must name the member and not the parameter, which has been moved from; the row functions
    // keep reading it after the constructor returns.
    const SalesAnalytics &a = m_analytics;
    const auto fixed = [this](CsvRows rows) {
        // The count is read before the rows are moved into the section's function, which then owns
        // them.
        const qsizetype count = rows.size();
        m_sections.append({count, [rows = std::move(rows)](qsizetype i) { return rows[i]; }});
    };
    fixed({
        {QStringLiteral("REPORTE EJECUTIVO DE RENTABILIDAD Y VENTAS - Brenvol LOCAL")},
        {QStringLiteral("Periodo:"), reportPeriodText(period)},
        {QStringLiteral("Fecha de emision:"), reportStampText(issuedAt)},
        {},
        {QStringLiteral("--- RESUMEN FINANCIERO Y MARGENES ---")},
        {QStringLiteral("Concepto"), QStringLiteral("Monto / Valor")},
        {QStringLiteral("Facturacion Bruta Total"), number(a.revenue)},
        {QStringLiteral("Costo de Mercaderia Vendida (CMV)"), number(a.cogs)},
        {QStringLiteral("Perdidas por Mermas / Descartes"), number(a.shrinkage)},
        {QStringLiteral("Ganancia Neta Real"), number(a.netProfit)},
        {QStringLiteral("Margen Bruto sobre Ventas (%)"), percent(a.marginPercent)},
        {QStringLiteral("Markup sobre Costo (%)"), percent(a.markupPercent)},
        {QStringLiteral("Total de Ventas (Tickets)"), QString::number(a.ticketCount)},
        {QStringLiteral("Ticket Promedio"), number(a.ticketAverage)},
        {},
        {QStringLiteral("--- RENTABILIDAD POR CATEGORIA ---")},
        {QStringLiteral("Categoria"), QStringLiteral("Unidades"), QStringLiteral("Facturado ($)"),
         QStringLiteral("Costo ($)"), QStringLiteral("Ganancia ($)"), QStringLiteral("Margen (%)")},
    });
    // Capturing a by reference binds to m_analytics itself, so the list must not change once its
    // size is recorded here.
    m_sections.append({a.categoryRows.size(), [&a](qsizetype i) {
                           const CategoryProfitRow &row = a.categoryRows[i];
                           return QStringList{name(row.name),      number(row.qty),
                                              number(row.revenue), number(row.cost),
                                              number(row.profit),  percent(row.margin)};
                       }});
    fixed({
        {},
        {QStringLiteral("--- RENTABILIDAD POR PRODUCTO ---")},
        {QStringLiteral("Posicion"), QStringLiteral("ID"), QStringLiteral("Producto"),
         QStringLiteral("Unidades Vendidas"), QStringLiteral("Facturado ($)"),
         QStringLiteral("Ganancia Estimada ($)"), QStringLiteral("Margen (%)"),
         QStringLiteral("Tiene Costo Configurado")},
    });
    m_sections.append({a.productRows.size(), [&a](qsizetype i) {
                           const ProductRankingRow &row = a.productRows[i];
                           return QStringList{QString::number(row.position),
                                              QString::number(row.productId),
                                              name(row.name),
                                              number(row.qty),
                                              number(row.revenue),
                                              number(row.profit),
                                              percent(row.margin),
                                              row.hasCost ? QStringLiteral("SI")
                                                          : QStringLiteral("NO (Alerta)")};
                       }});
    fixed({
        {},
        {QStringLiteral("--- RANKING DE CLIENTES ---")},
        {QStringLiteral("Posicion"), QStringLiteral("Cliente"), QStringLiteral("Tickets"),
         QStringLiteral("Total Comprado ($)")},
    });
    m_sections.append({a.clientRows.size(), [&a](qsizetype i) {
                           const ClientRankingRow &row = a.clientRows[i];
                           return QStringList{QString::number(row.position), name(row.name),
                                              QString::number(row.count), number(row.total)};
                       }});
    // Blank and title rows count too, since m_written counts them as well.
    for (const Section &section : m_sections)
        m_rows += section.count;
}

bool ProfitabilityCsvWriting::advance(std::chrono::steady_clock::time_point until)
{
    for (;;) {
        // Empty sections are passed over here: with no clients the last section has count 0 and
        // m_next is already 0, so m_section goes straight past it to the end.
        while (m_section < m_sections.size() && m_next == m_sections[m_section].count) {
            ++m_section;
            m_next = 0;
        }
        if (m_section == m_sections.size())
            return true;
        // The clock is looked at after writing, so a call with rows left writes at least one. If
        // time runs out on the very last row the call returns false, and the next one returns true
        // without writing.
        m_writer.addRow(m_sections[m_section].row(m_next++));
        // The clock is read every 64 rows.
        if (++m_written % 64 == 0 && std::chrono::steady_clock::now() >= until)
            return false;
    }
}

double ProfitabilityCsvWriting::progress() const
{
    return m_rows > 0 ? double(m_written) / double(m_rows) : 1;
}

QByteArray profitabilityCsv(const ReportPeriod &period, const SalesAnalytics &analytics,
                            const DateTime &issuedAt)
{
    ProfitabilityCsvWriting writing(period, analytics, issuedAt);
    // With no deadline a single call completes the file, as takeBytes() requires.
    writing.advance(std::chrono::steady_clock::time_point::max());
    return writing.takeBytes();
}
