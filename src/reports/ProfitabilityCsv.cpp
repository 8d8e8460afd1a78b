#include "ProfitabilityCsv.h"

#include "ReportFileTexts.h"

#include "app/CsvWriter.h"
#include "data/Money.h"

namespace {

QString number(double value)
{
    return csvNumberText(value);
}

QString percent(double value)
{
    return formatFixed(value, 2) + QLatin1Char('%');
}

QString name(const QString &text)
{
    return spreadsheetSafeText(text);
}

} // namespace

QByteArray profitabilityCsv(const ReportPeriod &period, const SalesAnalytics &a,
                            const DateTime &issuedAt)
{
    CsvRows rows{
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
    };
    for (const CategoryProfitRow &row : a.categoryRows)
        rows.append({name(row.name), number(row.qty), number(row.revenue), number(row.cost),
                     number(row.profit), percent(row.margin)});
    rows.append(QStringList());
    rows.append({QStringLiteral("--- RENTABILIDAD POR PRODUCTO ---")});
    rows.append({QStringLiteral("Posicion"), QStringLiteral("ID"), QStringLiteral("Producto"),
                 QStringLiteral("Unidades Vendidas"), QStringLiteral("Facturado ($)"),
                 QStringLiteral("Ganancia Estimada ($)"), QStringLiteral("Margen (%)"),
                 QStringLiteral("Tiene Costo Configurado")});
    for (const ProductRankingRow &row : a.productRows)
        rows.append({QString::number(row.position), QString::number(row.productId), name(row.name),
                     number(row.qty), number(row.revenue), number(row.profit), percent(row.margin),
                     row.hasCost ? QStringLiteral("SI") : QStringLiteral("NO (Alerta)")});
    rows.append(QStringList());
    rows.append({QStringLiteral("--- RANKING DE CLIENTES ---")});
    rows.append({QStringLiteral("Posicion"), QStringLiteral("Cliente"), QStringLiteral("Tickets"),
                 QStringLiteral("Total Comprado ($)")});
    for (const ClientRankingRow &row : a.clientRows)
        rows.append({QString::number(row.position), name(row.name), QString::number(row.count),
                     number(row.total)});
    return csvBytes(rows);
}
