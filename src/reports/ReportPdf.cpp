/*
 * Lays a report out as a tree of layout nodes and renders it to PDF. reportPdf() has
 * reportPdfDocument() set up the page, the header and the body; body() picks the content by the
 * report's title, and the content functions turn figures already worked out in SalesAnalytics into
 * summary boxes and tables. Nothing is summed here: amounts are only formatted. The small builders
 * at the top carry the common look, so a change in them shows in more than one report.
 */
#include "ReportPdf.h"

#include "ReportFileTexts.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/layout/Layout.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/layout/TableNode.h"
#include "printing/receipts/ReceiptFonts.h"

#include <variant>

namespace {

const QColor kGrey(0x75, 0x75, 0x75);
const QColor kDarkGrey(0x42, 0x42, 0x42);
const QColor kLightGrey(0xE0, 0xE0, 0xE0);
const QColor kLineGrey(0xBD, 0xBD, 0xBD);
const QColor kOrange(0xFB, 0x8C, 0x00);
const QColor kLightOrange(0xFF, 0xF3, 0xE0);
const QColor kDarkOrange(0xBF, 0x36, 0x0C);

LayoutNodePtr text(const QString &content, qreal size, bool bold = false, QColor colour = Qt::black)
{
    return layout::text(content, TextStyle{.size = size, .bold = bold, .color = colour});
}

// The decimals differ by place: 2 in the profitability summary, 1 in the tables.
QString percent(double value, int decimals)
{
    return formatFixed(value, decimals) + QLatin1Char('%');
}

LayoutNodePtr heading(const QString &title)
{
    return text(title, 11, true);
}

// A table over the page's width: a bold title row on light grey, columns sized by their content
// and stretched in proportion to fill the width.
LayoutNodePtr table(const QStringList &titles, const QList<QStringList> &rows, int boldColumn = -1)
{
    // Each title brings one column, so rows must hold as many cells as there are titles, in the
    // same order.
    QList<TableNode::Column> columns;
    TableNode::Row titleRow;
    for (const QString &title : titles) {
        columns.append(TableNode::Column{});
        titleRow.append(text(title, 9, true));
    }
    QList<TableNode::Row> cells;
    for (const QStringList &row : rows) {
        TableNode::Row cellRow;
        // The default boldColumn of -1 matches no index, which leaves every cell plain.
        for (int c = 0; c < row.size(); ++c)
            cellRow.append(text(row[c], 9, c == boldColumn));
        cells.append(cellRow);
    }
    return std::make_shared<TableNode>(columns, QList<TableNode::Row>{titleRow}, cells,
                                       TableNode::Style{.lineWidth = 0.5,
                                                        .lineColor = kLineGrey,
                                                        .titleBackground = kLightGrey,
                                                        .cellPadding = QMarginsF(5, 5, 5, 5)});
}

// One line of a summary box: a label on the left and a value on the right.
struct SummaryLine
{
    QString label;
    QString value;
    bool bold = false;
};
// A divider in a summary box, or space when it has no colour.
struct SummaryBreak
{
    qreal height;
    // A default QColor is invalid, and that is how summaryBox() tells a space from a divider.
    QColor colour{};
};
using SummaryItem = std::variant<SummaryLine, SummaryBreak>;

LayoutNodePtr summaryBox(LayoutNodePtr title, const QList<SummaryItem> &items, QColor border,
                         QColor background)
{
    QList<ColumnNode::Child> children{title, layout::vspace(8)};
    for (const SummaryItem &item : items) {
        // get_if gives null when the item is not a line; the variant has only one other
        // alternative, so the std::get below finds it.
        if (const auto *line = std::get_if<SummaryLine>(&item)) {
            children.append(layout::spread(text(line->label, 10, line->bold),
                                           text(line->value, 10, line->bold)));
        } else {
            const auto &gap = std::get<SummaryBreak>(item);
            // SummaryBreak{12, kOrange} draws an orange rule, while SummaryBreak{4} has no colour
            // and becomes a space of 4.
            children.append(gap.colour.isValid() ? layout::rule(1, gap.height, gap.colour)
                                                 : layout::vspace(gap.height));
        }
    }
    return layout::box(layout::column(children, CrossAlign::Stretch),
                       BoxNode::Style{.padding = QMarginsF(12, 12, 12, 12),
                                      .background = background,
                                      .border = border,
                                      .borderWidth = 1,
                                      .radius = 6});
}

QList<LayoutNodePtr> vatBook(const SalesAnalytics &a)
{
    // Credit note amounts go through deductionText() and the rest through moneyText(). A third
    // value of true makes a line bold, here only the net VAT to pay.
    const QList<SummaryItem> items{
        SummaryLine{QStringLiteral("Facturación Bruta (Facturas emitidas):"),
                    moneyText(a.grossInvoiced)},
        SummaryLine{QStringLiteral("Notas de Crédito Emitidas:"),
                    deductionText(a.creditNotesTotal)},
        SummaryLine{QStringLiteral("Base Imponible Neta Liquidación:"), moneyText(a.netBase)},
        SummaryLine{QStringLiteral("Exento / No Gravado:"), moneyText(a.exemptTotal)},
        SummaryBreak{12, kOrange},
        SummaryLine{QStringLiteral("IVA Débito Fiscal Facturas:"), moneyText(a.grossVat)},
        SummaryLine{QStringLiteral("IVA Deducible Notas de Crédito:"),
                    deductionText(a.creditNotesVat)},
        SummaryBreak{12, kOrange},
        SummaryLine{QStringLiteral("IVA DÉBITO FISCAL NETO A LIQUIDAR / PAGAR:"),
                    moneyText(a.netVat), true},
        SummaryBreak{4},
        SummaryLine{QStringLiteral("  • IVA Oficial Autorizado (con CAE):"),
                    moneyText(a.fiscalNetVat)},
        SummaryLine{QStringLiteral("  • IVA Interno Estimado (Comprobantes X):"),
                    moneyText(a.internalNetVat)},
    };
    QList<QStringList> rates;
    // The cells follow the titles of the rate table below: the base of invoices, of credit notes
    // and net, then the VAT in the same three. A change in one list needs the same change in the
    // other.
    for (const VatRateRow &row : a.vatRateRows)
        rates.append({row.label, moneyText(row.grossBase), moneyText(row.creditNotesBase),
                      moneyText(row.netBase), moneyText(row.grossVat),
                      moneyText(row.creditNotesVat), moneyText(row.netVat)});
    QList<QStringList> kinds;
    for (const auto &[kind, count] : a.voucherCounts) {
        // Kinds of voucher with a count of zero get no row; if none is left the table keeps its
        // title row alone.
        if (count > 0)
            kinds.append({kind, QString::number(count) + QStringLiteral(" comprobantes")});
    }
    // The blocks stand in the body in this order, and the spaces between them are nodes of their
    // own. Bold columns count from 0: 6 is the net VAT, 1 the number issued.
    return {
        summaryBox(text(QStringLiteral("RESUMEN DE DÉBITO FISCAL E IMPUESTOS (AFIP / ARCA)"), 12,
                        true, kDarkOrange),
                   items, kOrange, kLightOrange),
        layout::vspace(16),
        heading(QStringLiteral("DESGLOSE DE DÉBITO FISCAL POR ALÍCUOTA DE IVA")),
        layout::vspace(6),
        table({QStringLiteral("Alícuota"), QStringLiteral("Base Facturas"),
               QStringLiteral("Base NCs"), QStringLiteral("Base Neta"),
               QStringLiteral("IVA Débito"), QStringLiteral("IVA NCs"), QStringLiteral("IVA Neto")},
              rates, 6),
        layout::vspace(16),
        heading(QStringLiteral("RESUMEN DE COMPROBANTES EMITIDOS")),
        layout::vspace(6),
        table({QStringLiteral("Tipo de Comprobante"), QStringLiteral("Cantidad Emitida")}, kinds,
              1),
    };
}

QList<LayoutNodePtr> profitability(const SalesAnalytics &a)
{
    const QList<SummaryItem> items{
        SummaryLine{QStringLiteral("Facturación Bruta:"), moneyText(a.revenue)},
        SummaryLine{QStringLiteral("Costo de Mercadería (CMV):"), deductionText(a.cogs)},
        SummaryLine{QStringLiteral("Pérdidas por Mermas / Ajustes:"), deductionText(a.shrinkage)},
        SummaryBreak{12, kLineGrey},
        SummaryLine{QStringLiteral("GANANCIA NETA REAL:"), moneyText(a.netProfit), true},
        SummaryBreak{6},
        SummaryLine{QStringLiteral("Margen Bruto sobre Ventas (%):"), percent(a.marginPercent, 2)},
        SummaryLine{QStringLiteral("Markup sobre Costo (%):"), percent(a.markupPercent, 2)},
        SummaryLine{QStringLiteral("Total de Operaciones:"),
                    QString::number(a.ticketCount) + QStringLiteral(" tickets")},
        SummaryLine{QStringLiteral("Ticket Promedio:"), moneyText(a.ticketAverage)},
    };
    // The box's background is an invalid colour here, unlike the tinted box of the VAT book. The
    // space after it separates it from whichever block comes next.
    QList<LayoutNodePtr> blocks{
        summaryBox(text(QStringLiteral("BALANCE Y RENTABILIDAD FINANCIERA"), 13, true), items,
                   kLineGrey, {}),
        layout::vspace(16),
    };
    // Heading, table and trailing space go in together or not at all, so a period without
    // categories leaves no gap. The products below have no such test and show at least their
    // titles.
    if (!a.categoryRows.isEmpty()) {
        QList<QStringList> categories;
        // Units here have one decimal, through formatFixed(), where the product tables use
        // quantityText().
        for (const CategoryProfitRow &row : a.categoryRows)
            categories.append({row.name, formatFixed(row.qty, 1), moneyText(row.revenue),
                               moneyText(row.profit), percent(row.margin, 1)});
        blocks << heading(QStringLiteral("RENTABILIDAD POR CATEGORÍA")) << layout::vspace(6)
               << table({QStringLiteral("Categoría"), QStringLiteral("Unidades"),
                         QStringLiteral("Facturado"), QStringLiteral("Ganancia"),
                         QStringLiteral("Margen %")},
                        categories)
               << layout::vspace(16);
    }
    QList<QStringList> products;
    // mid() stops at the end of a shorter list, so 3 products give 3 rows. Nothing is sorted here:
    // the first ten are the top ones only as far as the analytics put them first.
    for (const ProductRankingRow &row : a.productRows.mid(0, 10))
        products.append({QString::number(row.position), row.name, quantityText(row.qty),
                         moneyText(row.revenue), moneyText(row.profit), percent(row.margin, 1)});
    blocks << heading(QStringLiteral("TOP PRODUCTOS MÁS RENTABLES")) << layout::vspace(6)
           << table({QStringLiteral("#"), QStringLiteral("Producto"), QStringLiteral("Vendidas"),
                     QStringLiteral("Facturado"), QStringLiteral("Ganancia"),
                     QStringLiteral("Margen %")},
                    products);
    return blocks;
}

LayoutNodePtr productRanking(const SalesAnalytics &a)
{
    QList<QStringList> rows;
    // Takes the whole list, where the profitability report stops at ten; the position comes from
    // the row and is not counted here.
    for (const ProductRankingRow &row : a.productRows)
        rows.append({QString::number(row.position), row.name,
                     quantityText(row.qty) + QStringLiteral(" un."), moneyText(row.revenue),
                     moneyText(row.profit), percent(row.margin, 1)});
    return table({QStringLiteral("Pos."), QStringLiteral("Producto"), QStringLiteral("Unidades"),
                  QStringLiteral("Facturado"), QStringLiteral("Ganancia"),
                  QStringLiteral("Margen %")},
                 rows);
}

LayoutNodePtr clientRanking(const SalesAnalytics &a)
{
    QList<QStringList> rows;
    // The total goes in the fourth cell, index 3, which the call below makes bold.
    for (const ClientRankingRow &row : a.clientRows)
        rows.append({QString::number(row.position), row.name,
                     QString::number(row.count) + QStringLiteral(" tickets"),
                     moneyText(row.total)});
    return table({QStringLiteral("Pos."), QStringLiteral("Cliente"),
                  QStringLiteral("Compras Realizadas"), QStringLiteral("Total Comprado")},
                 rows, 3);
}

LayoutNodePtr supplierRanking(const SalesAnalytics &a)
{
    QList<QStringList> rows;
    // The cells keep the client ranking's order, so index 3 is again the bold total.
    for (const SupplierRankingRow &row : a.supplierRows)
        rows.append({QString::number(row.position), row.name,
                     QString::number(row.count) + QStringLiteral(" remitos"),
                     moneyText(row.total)});
    return table({QStringLiteral("Pos."), QStringLiteral("Proveedor"),
                  QStringLiteral("Facturas / Remitos"), QStringLiteral("Volumen Adquirido")},
                 rows, 3);
}

QList<LayoutNodePtr> body(const QString &title, const SalesAnalytics &a)
{
    // The title doubles as the selector and is compared exactly, accents and case included, so a
    // title changed where it is chosen has to be changed here too.
    if (title == QStringLiteral("Libro IVA Ventas y Débito Fiscal"))
        return vatBook(a);
    if (title == QStringLiteral("Rentabilidad y Márgenes") || title == QLatin1String("General"))
        return profitability(a);
    if (title == QStringLiteral("Ranking de Productos"))
        return {productRanking(a)};
    if (title == QStringLiteral("Ranking de Clientes"))
        return {clientRanking(a)};
    // Whatever title has not matched above gets the supplier ranking, so a new report needs its
    // test before this line.
    return {supplierRanking(a)};
}

LayoutNodePtr header(const ReportPeriod &period, const QString &title, const DateTime &issuedAt)
{
    // Only the printed title is put in capitals; body() and reportPdfName() receive it as passed.
    return layout::column(
        {layout::spread(
             text(QStringLiteral("INFORME: ") + title.toUpper(), 18, true),
             text(QStringLiteral("Emitido: ") + unpaddedDateText(issuedAt), 10, false, kGrey)),
         layout::vspace(4),
         text(QStringLiteral("Período evaluado: ") + reportPeriodText(period), 11, false,
              kDarkGrey),
         layout::rule(1, 1, Qt::black), layout::vspace(8)},
        CrossAlign::Stretch);
}

} // namespace

LayoutDocument reportPdfDocument(const ReportPeriod &period, const QString &title,
                                 const SalesAnalytics &analytics, const DateTime &issuedAt)
{
    LayoutDocument document;
    document.title = QStringLiteral("Informe: ") + title;
    document.fonts = ReceiptFonts::theme();
    document.pageSize = QSizeF(595.28, 841.89);
    // Margins of 32 on both sides leave 531.28 of the page's width of 595.28.
    document.margins = QMarginsF(32, 32, 32, 32);
    document.header = header(period, title, issuedAt);
    document.body = body(title, analytics);
    return document;
}

QString reportPdfName(const QString &title, const DateTime &issuedAt)
{
    // replace() works in place, so it gets a copy of the const title. Microseconds are cut to
    // milliseconds: "Ranking de Clientes" issued at 5000999 gives
    // "Informe_Ranking_de_Clientes_5000.pdf".
    return QStringLiteral("Informe_") + QString(title).replace(u' ', u'_') + QLatin1Char('_')
           + QString::number(issuedAt.microsecondsSinceEpoch() / 1000) + QStringLiteral(".pdf");
}

PdfFile reportPdf(const ReportPeriod &period, const QString &title, const SalesAnalytics &analytics,
                  const DateTime &issuedAt)
{
    // Both calls get the same issuedAt, so the date in the header and the stamp in the file name
    // come from one instant.
    return PdfFile{renderPdf(reportPdfDocument(period, title, analytics, issuedAt)),
                   reportPdfName(title, issuedAt)};
}
