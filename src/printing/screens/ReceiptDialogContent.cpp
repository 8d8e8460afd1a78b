/*
 * Builds the blocks of the on-screen receipt as separate widgets, each from the same read-only
 * sale and each a child of the parent it is given. The helpers at the top settle tints, labels,
 * amount rows and table cells, so the four builders only decide which texts appear and in what
 * order. They share no state and can be called in any order. Optional fields of the sale decide
 * which rows exist.
 */
#include "ReceiptDialogContent.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/receipts/ReceiptFacts.h"
#include "printing/receipts/ReceiptPayment.h"
#include "printing/receipts/ReceiptStyle.h"
#include "printing/receipts/SaleReceiptTexts.h"
#include "ui/Icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor kRed(0xF4, 0x43, 0x36);
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kBlue(0x21, 0x96, 0xF3);

// Writes a style sheet colour: kRed at 0.45 gives "rgba(244, 67, 54, 0.45)".
QString tint(const QColor &color, double alpha)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha);
}

// The frame rule goes by object name because QLabel is itself a QFrame: a bare QFrame selector
// would match the labels inside as well.
QFrame *tintedBox(const QString &name, const QColor &color, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }"
                       " QFrame#%1 QLabel { background: transparent; border: none; }")
            .arg(name, tint(color, 0.10), tint(color, 0.45)));
    return box;
}

// Plain text format keeps a client or promotion name holding something like "<b>" from being read
// as markup. With points at 0 no size is written and the label keeps the inherited one.
QLabel *textLabel(const QString &text, QWidget *parent, bool bold = false, int points = 0)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QString style = bold ? QStringLiteral("font-weight: bold;") : QString();
    if (points > 0)
        style += QStringLiteral(" font-size: %1pt;").arg(points);
    label->setStyleSheet(style);
    return label;
}

// A label size above 0 also turns the whole row bold; amountPoints alone only enlarges the amount.
// The label takes the spare width and wraps, while the amount stays on one line.
void addAmountRow(QVBoxLayout *layout, const QString &label, const QString &amount, QWidget *parent,
                  int labelPoints = 0, int amountPoints = 0)
{
    auto *row = new QHBoxLayout;
    const bool bold = labelPoints > 0;
    row->addWidget(textLabel(label, parent, bold, labelPoints), 1);
    QLabel *value = textLabel(amount, parent, bold, amountPoints);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setWordWrap(false);
    row->addWidget(value);
    layout->addLayout(row);
}

QStandardItem *cell(const QString &text, Qt::Alignment alignment, bool bold = false)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setEditable(false);
    if (bold) {
        QFont font;
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

// The shown columns in the shares 4 : 2 : 2 : 2 : 3 of the table's width.
class ItemsTable final : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // A hidden column drops out of the divisor. With all five shown, total is 13 and a 650 pixel
    // viewport gives 200, 100, 100, 100 and 150; without the VAT column it is 11 and 550 pixels
    // give 200, 100, 100 and 150. Multiplying before dividing keeps the rounding loss below one
    // pixel a column, and the sum never exceeds the viewport.
    void resizeEvent(QResizeEvent *event) override
    {
        QTableView::resizeEvent(event);
        static constexpr int shares[] = {4, 2, 2, 2, 3};
        int total = 0;
        for (int column = 0; column < 5; ++column)
            total += isColumnHidden(column) ? 0 : shares[column];
        const int width = viewport()->width();
        for (int column = 0; column < 5; ++column)
            setColumnWidth(column, width * shares[column] / total);
    }
};

} // namespace

// The client's name is the one field with a fallback text: a sale without one reads "Consumidor
// Final". Document and VAT condition have none, so their lines are left out when missing.
QWidget *receiptDetailsBox(const Sale &sale, QWidget *parent)
{
    QFrame *box = tintedBox(QStringLiteral("receiptDetails"), sale.isCreditNote() ? kRed : kBlue,
                            parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(6);
    auto *first = new QHBoxLayout;
    first->addWidget(textLabel(QStringLiteral("📅 Fecha: ") + dateTimeText(sale.date), box), 1);
    QLabel *payment = textLabel(QStringLiteral("💰 Pago: ") + paymentMethodText(sale), box);
    payment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    first->addWidget(payment);
    layout->addLayout(first);
    layout->addWidget(textLabel(QStringLiteral("👤 Cliente: ")
                                    + sale.clientName.value_or(QStringLiteral("Consumidor Final")),
                                box, true));
    if (hasText(sale.clientDocument))
        layout->addWidget(textLabel(QStringLiteral("💳 CUIT/DNI: ") + *sale.clientDocument, box));
    if (sale.clientVatCondition)
        layout->addWidget(
            textLabel(QStringLiteral("🏛️ Condición IVA: ") + *sale.clientVatCondition, box));
    return box;
}

// The test comes before any widget is made, so a null result leaves nothing behind on the parent,
// and the caller has to check for it. It also guards the later dereference of the CAE; the expiry
// date is optional and tested apart.
QWidget *receiptAuthorisationBox(const Sale &sale, QWidget *parent)
{
    if (!sale.isFiscal || !hasText(sale.cae))
        return nullptr;
    QFrame *box = tintedBox(QStringLiteral("receiptAuthorisation"), kGreen, parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(14, 10, 14, 10);
    auto *mark = new IconView(IconKind::TaskDone, 28, IconTone::Success, box);
    layout->addWidget(mark, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        textLabel(QStringLiteral("COMPROBANTE AUTORIZADO POR AFIP / ARCA"), box, true));
    texts->addWidget(textLabel(QStringLiteral("CAE: ") + *sale.cae, box));
    if (sale.caeVoidDate)
        texts->addWidget(
            textLabel(QStringLiteral("Vencimiento CAE: ") + dateText(*sale.caeVoidDate), box));
    layout->addLayout(texts, 1);
    return box;
}

QWidget *receiptItemsTable(const Sale &sale, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textLabel(QStringLiteral("Detalle de Ítems:"), holder, true));
    // The model is parented to the holder because setModel takes no ownership; deleting the holder
    // frees table and model together.
    auto *model = new QStandardItemModel(0, 5, holder);
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    const QStringList heads = {QStringLiteral("Producto"), QStringLiteral("IVA %"),
                               QStringLiteral("Cant."), QStringLiteral("P. Unit"),
                               QStringLiteral("Subtotal")};
    // Headings, alignments, row cells and the shares in ItemsTable go by the same column index, so
    // a new column must be added to each of them and to the counts of 5.
    const Qt::Alignment aligns[] = {left, centre, centre, right, right};
    for (int column = 0; column < 5; ++column) {
        model->setHeaderData(column, Qt::Horizontal, heads[column]);
        model->setHeaderData(column, Qt::Horizontal, int(aligns[column] | Qt::AlignVCenter),
                             Qt::TextAlignmentRole);
    }
    for (const SaleItem &item : sale.items) {
        // A missing price or subtotal shows as zero. The subtotal loses its sign, so a line of
        // -1500 is shown as 1500, while the unit price keeps the sign it has.
        model->appendRow({cell(itemNameText(item), left), cell(vatRateText(item.vatRate), centre),
                          cell(itemQuantityText(item), centre),
                          cell(moneyText(item.unitPrice.value_or(0)), right),
                          cell(moneyText(std::abs(item.subtotal.value_or(0))), right, true)});
    }
    auto *table = new ItemsTable(holder);
    table->setObjectName(QStringLiteral("receiptItems"));
    // The model goes in first: without it the header has no sections and hiding column 1 would do
    // nothing.
    table->setModel(model);
    // Only a fiscal receipt discriminates VAT.
    table->setColumnHidden(1, !sale.isFiscal);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(true);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->resizeRowsToContents();
    // Header, frame above and below, then the rows: 24 + 2 * 1 + 3 * 30 gives 116. The sum is
    // taken once, so rows added to the model later would not be counted.
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < model->rowCount(); ++row)
        height += table->rowHeight(row);
    table->setFixedHeight(height);
    layout->addWidget(table);
    return holder;
}

QWidget *receiptTotalsBox(const Sale &sale, QWidget *parent)
{
    const bool creditNote = sale.isCreditNote();
    QFrame *box = tintedBox(QStringLiteral("receiptTotals"), creditNote ? kRed : kGreen, parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(6);
    const ShownAmounts shown = shownAmounts(sale);
    // The lines' subtotals less this give the total.
    if (sale.totalDiscount && *sale.totalDiscount > 0) {
        // With promotions A and B the label reads "Descuento Promociones: (A, B)"; without names
        // it stays bare.
        QString label = QStringLiteral("Descuento Promociones:");
        if (sale.appliedPromoNames && !sale.appliedPromoNames->isEmpty())
            label += QStringLiteral(" (") + sale.appliedPromoNames->join(QStringLiteral(", "))
                     + QLatin1Char(')');
        addAmountRow(layout, label, deductionText(*sale.totalDiscount), box);
    }
    // The net base is shown even at zero, VAT and exempt amounts only above it: 1000 net with 210
    // VAT and nothing exempt gives two rows.
    if (sale.isFiscal) {
        addAmountRow(layout, QStringLiteral("Base Imponible Neta:"), moneyText(shown.net), box);
        if (shown.vat > 0)
            addAmountRow(layout, QStringLiteral("IVA Débito Fiscal:"), moneyText(shown.vat), box);
        if (shown.exempt > 0)
            addAmountRow(layout, QStringLiteral("Exento / No Gravado:"), moneyText(shown.exempt),
                         box);
    } else {
        QLabel *note = textLabel(QStringLiteral("Comprobante interno: IVA no discriminado."), box);
        note->setObjectName(QStringLiteral("receiptNoVatNote"));
        note->setProperty("textRole", QStringLiteral("muted"));
        layout->addWidget(note);
    }
    auto *divider = new QFrame(box);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1;").arg(tint(creditNote ? kRed : kGreen, 0.45)));
    layout->addWidget(divider);
    addAmountRow(layout,
                 creditNote ? QStringLiteral("TOTAL ACREDITADO / DEVUELTO:")
                            : QStringLiteral("TOTAL DEL COMPROBANTE:"),
                 moneyText(shown.total), box, 14, 16);
    for (const PaymentLine &line : voucherPaymentLines(sale))
        addAmountRow(layout, line.label, line.amount, box);
    return box;
}
