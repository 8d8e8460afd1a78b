/*
 * Writes one stock valuation in two forms, a CSV for further calculation and an A4 PDF for
 * reading. Both take the same valuation, filters and time, and follow the same order: title, date,
 * filters, items, totals. The figures come ready from the valuation, and nothing is summed here.
 * The main difference is precision, since the CSV writes numbers in full while the PDF formats
 * them for display.
 */
#include "ValuationReports.h"

#include "app/CsvWriter.h"
#include "data/Money.h"
#include "data/storage/DateTime.h"
#include "printing/layout/Layout.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/layout/TableNode.h"
#include "printing/receipts/ReceiptFonts.h"

namespace {

const QString kTitle = QStringLiteral("Reporte de Valoracion de Inventario");

QString stampText(const DateTime &at)
{
    // The moment is turned into local time first, so the printed hour follows the time zone set on
    // the machine.
    return at.toLocalQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString number(double value)
{
    // The CSV goes through this instead of the money format, so that a spreadsheet can calculate
    // with the full values.
    return shortestDecimalText(value);
}

LayoutNodePtr cell(const QString &text, qreal size, bool bold = false, Qt::Alignment align = Qt::AlignLeft)
{
    return layout::text(text, TextStyle{.size = size, .bold = bold, .align = align});
}

LayoutNodePtr itemTable(const StockValuation &valuation)
{
    // The product column is set up alone, as it is aligned left and has a share of the width; the
    // five figure columns follow in the loop.
    QList<TableNode::Column> columns{{.share = 1, .align = Qt::AlignLeft}};
    TableNode::Row title{cell(QStringLiteral("Producto"), 10, true)};
    // Column and heading are added in the same step, so their counts match. The cells of each item
    // row below must keep this order, or figures land under the wrong heading.
    for (const QString &name : {QStringLiteral("Stock"), QStringLiteral("Costo U."), QStringLiteral("Valor U."),
                                QStringLiteral("Costo Tot."), QStringLiteral("Valor Tot.")}) {
        columns << TableNode::Column{.align = Qt::AlignRight};
        title << cell(name, 10, true, Qt::AlignRight);
    }
    QList<TableNode::Row> rows;
    for (const ValuedItem &item : valuation.items) {
        // Stock is shown with one decimal, so 2.04 reads as 2.0 here while the CSV keeps 2.04.
        rows << TableNode::Row{cell(item.label, 9),
                               cell(formatFixed(item.stock, 1), 9, false, Qt::AlignRight),
                               cell(moneyText(item.unitCost), 9, false, Qt::AlignRight),
                               cell(moneyText(item.unitValue), 9, false, Qt::AlignRight),
                               cell(moneyText(item.costTotal()), 9, false, Qt::AlignRight),
                               cell(moneyText(item.valueTotal()), 9, false, Qt::AlignRight)};
    }
    return std::make_shared<TableNode>(columns, QList<TableNode::Row>{title}, rows,
                                       TableNode::Style{.lineWidth = 0.5,
                                                        .lineColor = QColor(0xBDBDBD),
                                                        .titleBackground = QColor(0xEEEEEE),
                                                        .cellPadding = QMarginsF(4, 3, 4, 3)});
}

} // namespace

QByteArray valuationCsv(const StockValuation &valuation, const ValuationFilters &filters, const DateTime &at)
{
    // Rows need not be equally long: the filters take four fields in one row, and the empty row
    // separates the heading block from the table.
    CsvRows rows{
        {kTitle},
        {QStringLiteral("Fecha"), stampText(at)},
        {QStringLiteral("Filtros"), QStringLiteral("Categoría: ") + filters.category,
         QStringLiteral("Marca: ") + filters.brand, QStringLiteral("Lista: ") + filters.priceList},
        {},
        {QStringLiteral("Producto"), QStringLiteral("Stock"), QStringLiteral("Costo U."), QStringLiteral("Valor U."),
         QStringLiteral("Costo Tot."), QStringLiteral("Valor Tot.")},
    };
    for (const ValuedItem &item : valuation.items) {
        // Fields follow the heading row above one for one; a column added there needs its value
        // here too.
        rows.append({spreadsheetSafeText(item.label), number(item.stock), number(item.unitCost),
                     number(item.unitValue), number(item.costTotal()), number(item.valueTotal())});
    }
    // An empty row again, so the totals do not read as further items.
    rows.append(QStringList());
    rows.append({QStringLiteral("Resumen Global")});
    rows.append({QStringLiteral("Total Items"), number(valuation.units)});
    rows.append({QStringLiteral("Costo Total de Inventario"), number(valuation.cost)});
    rows.append({QStringLiteral("Valor de Venta Estimado"), number(valuation.value)});
    rows.append({QStringLiteral("Margen de Ganancia Estimado"), number(valuation.margin())});
    return csvBytes(rows);
}

QByteArray valuationPdf(const StockValuation &valuation, const ValuationFilters &filters, const DateTime &at)
{
    LayoutDocument document;
    document.title = kTitle;
    document.fonts = ReceiptFonts::theme();
    document.pageSize = QSizeF(millimetres(210), millimetres(297));
    document.margins = QMarginsF(24, 24, 24, 24);
    // The body is laid out from top to bottom in the order of these insertions, with spacers
    // between the blocks.
    document.body << cell(kTitle, 18, true) << layout::vspace(6)
                  << cell(QStringLiteral("Fecha: ") + stampText(at), 10)
                  << cell(QStringLiteral("Filtros: Categoría=") + filters.category + QStringLiteral(" | Marca=")
                              + filters.brand + QStringLiteral(" | Lista=") + filters.priceList,
                          10)
                  << layout::vspace(10) << itemTable(valuation) << layout::vspace(20)
                  << cell(QStringLiteral("Resumen Global"), 14, true) << layout::vspace(4)
                  << cell(QStringLiteral("Total Items: ") + formatFixed(valuation.units, 1), 10)
                  << cell(QStringLiteral("Costo Total de Inventario: ") + moneyText(valuation.cost), 10)
                  << cell(QStringLiteral("Valor de Venta Estimado: ") + moneyText(valuation.value), 10)
                  << cell(QStringLiteral("Margen de Ganancia Estimado: ") + moneyText(valuation.margin()), 10);
    return renderPdf(document);
}
