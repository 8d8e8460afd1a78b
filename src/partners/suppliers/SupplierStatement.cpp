/*
 * Builds a supplier's account statement as a PDF and hands it to the share sink. Purchases and
 * payments are first merged into rows in date order, then laid out as a table between a header and
 * a box with the balance. The rows and the PDF are made from their arguments alone; only the
 * export function reaches for the shared state, the clock and the sink.
 */
#include "SupplierStatement.h"

#include "SupplierState.h"
#include "partners/purchases/PurchaseBooking.h"

#include "app/SafeFileName.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/ShareSink.h"
#include "printing/layout/Layout.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/layout/TableNode.h"
#include "printing/receipts/ReceiptFonts.h"

#include <algorithm>

namespace {

const QColor kGrey(0x75, 0x75, 0x75);

// The defaults suit plain black text on the left; a caller that wants a colour must also give
// weight and alignment, as they come first.
LayoutNodePtr cell(const QString &text, qreal size, bool bold = false,
                   Qt::Alignment align = Qt::AlignLeft, QColor color = Qt::black)
{
    return layout::text(text,
                        TextStyle{.size = size, .bold = bold, .color = color, .align = align});
}

// A dash stands for zero and also for a negative amount, so each row shows a figure only on the
// side it belongs to.
QString amountOrDash(double amount)
{
    return amount > 0 ? moneyText(amount) : QStringLiteral("-");
}

// The time is passed in, so that the printed date and the file name come from the same moment.
LayoutNodePtr header(const Supplier &supplier, DateTime now)
{
    return layout::column({
        layout::spread(cell(QStringLiteral("ESTADO DE CUENTA CORRIENTE"), 20, true),
                       cell(QStringLiteral("Fecha: ") + unpaddedDateText(now), 10, false,
                            Qt::AlignRight, kGrey)),
        layout::vspace(6),
        cell(QStringLiteral("Proveedor: ") + supplier.name, 14, true),
        cell(QStringLiteral("CUIT / Doc: ") + supplier.documentNumber + QStringLiteral(" | Tel: ")
                 + supplier.phone.value_or(QStringLiteral("-")),
             10, false, Qt::AlignLeft, kGrey),
        layout::rule(1, 8),
        layout::vspace(10),
    });
}

LayoutNodePtr table(const QList<StatementRow> &rows)
{
    // The order of these columns must match the cells of the title and of each body row below.
    const QList<TableNode::Column> columns{{.share = 0},
                                           {.share = 1},
                                           {.share = 0, .align = Qt::AlignRight},
                                           {.share = 0, .align = Qt::AlignRight}};
    const TableNode::Row title{cell(QStringLiteral("Fecha"), 10, true),
                               cell(QStringLiteral("Concepto / Comprobante"), 10, true),
                               cell(QStringLiteral("Compras (Debe)"), 10, true, Qt::AlignRight),
                               cell(QStringLiteral("Pagos (Haber)"), 10, true, Qt::AlignRight)};
    QList<TableNode::Row> body;
    body.reserve(rows.size());
    for (const StatementRow &row : rows) {
        body << TableNode::Row{
            cell(dateText(row.date), 9), cell(row.conceptText, 9),
            cell(amountOrDash(row.debit), 9, false, Qt::AlignRight),
            cell(amountOrDash(row.credit), 9, false, Qt::AlignRight, QColor(0x2E, 0x7D, 0x32))};
    }
    // The colours given as one number are read as RGB with the alpha part ignored, so they are
    // opaque.
    return std::make_shared<TableNode>(columns, QList<TableNode::Row>{title}, body,
                                       TableNode::Style{.lineWidth = 0.5,
                                                        .lineColor = QColor(0xE0E0E0),
                                                        .titleBackground = QColor(0xEEEEEE),
                                                        .cellPadding = QMarginsF(6, 6, 6, 6)});
}

// Prints the balance stored on the supplier, not a sum of the rows; the two can differ, for
// instance when a balance has parts that no listed row explains.
LayoutNodePtr balanceBox(const Supplier &supplier)
{
    return layout::aligned(
        layout::box(cell(QStringLiteral("SALDO TOTAL PENDIENTE: ") + moneyText(supplier.balance),
                         14, true, Qt::AlignLeft, QColor(0xB7, 0x1C, 0x1C)),
                    BoxNode::Style{.padding = QMarginsF(10, 10, 10, 10),
                                   .background = QColor(0xFF, 0xEB, 0xEE),
                                   .border = QColor(0xE5, 0x39, 0x35),
                                   .borderWidth = 1,
                                   .radius = 6}),
        CrossAlign::End);
}

} // namespace

// Each row has a debit and a credit, at most one of them filled. A purchase of 1000 on current
// account followed by a payment of 400 gives 1000 and "-", then "-" and 400.
QList<StatementRow> statementRows(const QList<PurchaseOrder> &purchases,
                                  const QList<SupplierPayment> &payments)
{
    QList<StatementRow> rows;
    rows.reserve(purchases.size() + payments.size());
    for (const PurchaseOrder &order : purchases) {
        rows.append({order.date,
                     QStringLiteral("Factura/Remito: ")
                         + order.invoiceNumber.value_or(QStringLiteral("S/N"))
                         + QStringLiteral(" (") + order.paymentMethod + QLatin1Char(')'),
                     order.paymentMethod == kCurrentAccount ? order.total : 0, 0});
    }
    for (const SupplierPayment &payment : payments) {
        QString conceptText = QStringLiteral("Recibo de Pago");
        // A missing note adds nothing, while an empty one still adds the separator.
        if (payment.note)
            conceptText += QStringLiteral(" - ") + *payment.note;
        rows.append({payment.date, conceptText, 0, payment.amount});
    }
    // The lists arrive newest first and the statement runs oldest first. The sort is stable, so at
    // equal times purchases stay ahead of payments, in the order they were appended.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StatementRow &a, const StatementRow &b) { return a.date < b.date; });
    return rows;
}

PdfFile supplierStatementPdf(const Supplier &supplier, const QList<StatementRow> &rows,
                             DateTime now)
{
    LayoutDocument document;
    document.title = QStringLiteral("Estado de Cuenta");
    document.fonts = ReceiptFonts::theme();
    document.pageSize = QSizeF(595.28, 841.89);
    document.margins = QMarginsF(32, 32, 32, 32);
    document.header = header(supplier, now);
    // The body is laid out in this order, so the balance comes after the last row however long the
    // table is.
    document.body << table(rows) << layout::vspace(20) << balanceBox(supplier);
    // QString::replace edits in place, hence the copy of the name. "Casa Sur" becomes
    // "EstadoCuenta_Casa_Sur_", then the milliseconds and ".pdf", which keeps exports made at
    // different times apart; safeFileName takes the finished name.
    const QString name =
        QStringLiteral("EstadoCuenta_")
        + QString(supplier.name).replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char('_')
        + QString::number(now.toLocalQDateTime().toMSecsSinceEpoch()) + QStringLiteral(".pdf");
    return {renderPdf(document), safeFileName(name)};
}

// The supplier is taken by value because a coroutine may outlive its caller's variables; the copy
// lives in the coroutine until it ends. Pass a current record: the balance is printed from it,
// whereas the rows are read here.
QCoro::Task<> exportSupplierStatement(Supplier supplier)
{
    SupplierRepository &repository = SupplierState::instance().repository();
    // Read from the repository rather than the holders, so the rows do not depend on what a screen
    // has loaded.
    const QList<StatementRow> rows = statementRows(repository.purchasesOfSupplier(supplier.id),
                                                   repository.supplierPaymentsOf(supplier.id));
    co_await ShareSink::instance().share(supplierStatementPdf(supplier, rows, DateTime::now()));
}
