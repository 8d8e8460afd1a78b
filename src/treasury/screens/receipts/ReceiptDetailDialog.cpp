/*
 * Builds a read-only view of one sale and reports what the user wants done with it. The
 * constructor classifies the sale, and that kind decides the title, the colour and the box at the
 * top; the client data, lines and totals follow in one scrolling column. Buttons for work done
 * elsewhere go through finish(), which records the choice and accepts, leaving the caller to read
 * choice() and act on it. Printing is the exception: it runs over the open dialog and can feed an
 * annulment back into the same finish().
 */
#include "ReceiptDetailDialog.h"

#include "treasury/cash/CashScreenContext.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftReceipts.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

using namespace drawerpalette;

const QString kBold = QStringLiteral("font-weight: bold;");

// Both labels get the same stretch and share the row evenly. With an empty right text no second
// label is made and the left one takes the full width. The row has no parent yet, so the caller
// has to add it to a layout.
QHBoxLayout *pairRow(const QString &left, const QString &right, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(cashLabel(left, QStringLiteral("detailInfo"), parent), 1);
    if (!right.isEmpty())
        row->addWidget(cashLabel(right, QStringLiteral("detailInfo"), parent), 1);
    return row;
}

// A positive width makes a fixed, right-aligned column for figures. A width of 0 leaves size and
// alignment alone, as the product column needs.
QLabel *cell(const QString &text, int width, QWidget *parent, bool bold = false)
{
    QLabel *label = cashLabel(text, QStringLiteral("detailCell"), parent, bold ? kBold : QString());
    label->setWordWrap(false);
    if (width > 0) {
        label->setFixedWidth(width);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

} // namespace

// The sale and the profile are copied, because printing uses them later from a button. The context
// stays a reference and must outlive the dialog.
ReceiptDetailDialog::ReceiptDetailDialog(const CashScreenContext &context, const Sale &sale,
                                         const BusinessProfile &profile, QWidget *parent)
    : QDialog(parent), m_context(context), m_sale(sale), m_profile(profile)
{
    setObjectName(QStringLiteral("receiptDetailDialog"));
    setModal(true);
    // A sale that fits no kind is handled as an internal receipt.
    const ShiftReceiptKind kind = classifyShiftReceipt(sale).value_or(ShiftReceiptKind::Internal);
    // Three conditions must hold: the receipt is not itself an annulment, the sale is still open
    // for one, and the user has "pos.refund". The result is stored because it governs both the
    // "Anular" button and the callback given to the receipt dialog. The member has no default
    // value, so this must run before either reads it.
    m_canAnnul = kind != ShiftReceiptKind::Annulment && isOpenForAnnulment(sale)
        && context.hasPermission(QStringLiteral("pos.refund"));

    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setSpacing(12);

    QString title;
    QColor color;
    // The internal receipt keeps this icon; the other two kinds replace it.
    IconKind icon = IconKind::Receipt;
    if (kind == ShiftReceiptKind::Annulment) {
        title = QStringLiteral("Detalle de Anulación #") + QString::number(sale.id);
        color = kRed700;
        icon = IconKind::DeleteForever;
    } else if (kind == ShiftReceiptKind::Invoice) {
        title = invoiceNumberLabel(sale, QStringLiteral("Factura Fiscal "));
        color = kGreen800;
        icon = IconKind::Shield;
    } else {
        title = QStringLiteral("Comprobante de Venta (X) #") + QString::number(sale.id);
        color = kAmber800;
    }
    setWindowTitle(title);
    auto *header = new QHBoxLayout;
    auto *iconView = new IconView(icon, 26, IconTone::Primary, this);
    iconView->setColor(color);
    header->addWidget(iconView);
    header->addWidget(cashLabel(title, QStringLiteral("detailTitle"), this,
                                QStringLiteral("font-weight: bold; font-size: 17px; color: %1;").arg(color.name())),
                      1);

    // Invoices and internal receipts each get a box of their own. An annulment gets none and goes
    // straight to the client data.
    if (kind == ShiftReceiptKind::Invoice) {
        QFrame *box = tintedBox(QStringLiteral("detailFiscalBox"), kGreen800, content);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(cashLabel(QStringLiteral("Comprobante Fiscal Autorizado en ARCA / AFIP ✅"),
                                       QStringLiteral("detailFiscalHeading"), box, kBold));
        auto *row = new QHBoxLayout;
        row->addWidget(cashLabel(QStringLiteral("CAE: ") + sale.cae.value_or(QStringLiteral("-")),
                                 QStringLiteral("detailCae"), box));
        // The due date is left out when it is not stored, whereas a missing CAE shows "-" and a
        // missing point of sale shows 1.
        if (sale.caeVoidDate)
            row->addWidget(cashLabel(QStringLiteral("Vto. CAE: ") + dateText(*sale.caeVoidDate),
                                     QStringLiteral("detailCaeDue"), box));
        row->addWidget(cashLabel(QStringLiteral("Punto de Venta: ") + QString::number(sale.pointOfSale.value_or(1)),
                                 QStringLiteral("detailPointOfSale"), box));
        boxLayout->addLayout(row);
        body->addWidget(box);
    } else if (kind == ShiftReceiptKind::Internal) {
        QFrame *box = tintedBox(QStringLiteral("detailInternalBox"), kAmber800, content);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(cashLabel(QStringLiteral("Comprobante X (Uso Interno / No Fiscal)"),
                                       QStringLiteral("detailInternalHeading"), box, kBold));
        boxLayout->addWidget(
            cashLabel(QStringLiteral("Podés convertir y emitir la Factura Fiscal A, B, C o M en "
                                     "ARCA en cualquier momento."),
                      QStringLiteral("detailInternalText"), box));
        QPushButton *invoice = coloredButton(QStringLiteral("Facturar ARCA"), QStringLiteral("detailBoxInvoice"),
                                             kGreen800, box);
        invoice->setVisible(isOpenForAnnulment(sale));
        // Ends with the same choice as "Facturar en ARCA" among the actions below, so the caller
        // sees no difference between the two buttons.
        connect(invoice, &QPushButton::clicked, this, [this] { finish(Choice::Invoice); });
        boxLayout->addWidget(invoice, 0, Qt::AlignLeft);
        body->addWidget(box);
    }

    QFrame *client = tintedBox(QStringLiteral("detailClientBox"), kBlue700, content);
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->addLayout(pairRow(QStringLiteral("Cliente: ") + receiptClientName(sale),
                                    QStringLiteral("Doc/CUIT: ") + sale.clientDocument.value_or(
                                        QStringLiteral("Sin identificar")),
                                    client));
    clientLayout->addLayout(pairRow(QStringLiteral("Medio de Pago: ") + sale.paymentMethod,
                                    QStringLiteral("Condición IVA: ")
                                        + sale.clientVatCondition.value_or(QStringLiteral("Consumidor Final")),
                                    client));
    // No stored list and an empty list look the same here: the joined text stays empty and
    // pairRow() drops the second label.
    const QStringList promos = sale.appliedPromoNames.value_or(QStringList());
    clientLayout->addLayout(pairRow(QStringLiteral("Fecha: ") + dateTimeText(sale.date),
                                    promos.isEmpty() ? QString()
                                                     : QStringLiteral("Promos: ") + promos.join(QStringLiteral(", ")),
                                    client));
    body->addWidget(client);
    // Both helpers append to the column, so the order of the calls is the order on screen. They
    // take the parent for their labels from the layout, which works because it was installed on
    // content when it was created.
    addLines(body);
    addTotals(body);
    body->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    // The actions wrap to a second row rather than cutting their texts in a narrow dialog.
    auto *actions = new FlowLayout(nullptr, 8);
    // Only an internal receipt can still be invoiced, it must not be annulled, and the user needs
    // "billing.arca".
    if (kind == ShiftReceiptKind::Internal && isOpenForAnnulment(sale)
        && context.hasPermission(QStringLiteral("billing.arca"))) {
        QPushButton *invoice = coloredButton(QStringLiteral("Facturar en ARCA"), QStringLiteral("detailInvoice"),
                                             kGreen800, this);
        connect(invoice, &QPushButton::clicked, this, [this] { finish(Choice::Invoice); });
        actions->addWidget(invoice);
    }
    // An annulled sale and its note keep the data they were annulled with.
    if (isOpenForAnnulment(sale)) {
        QPushButton *edit = cashButton(QStringLiteral("Modificar Datos"), QStringLiteral("detailEdit"),
                                       QStringLiteral("tonal"), this);
        edit->setIcon(coloredIcon(IconKind::Edit, kBlue700));
        connect(edit, &QPushButton::clicked, this, [this] { finish(Choice::Edit); });
        actions->addWidget(edit);
    }
    QPushButton *print = cashButton(QStringLiteral("Imprimir"), QStringLiteral("detailPrint"),
                                    QStringLiteral("tonal"), this);
    print->setIcon(coloredIcon(IconKind::Printer, kGrey700));
    // Connected to print() rather than finish(), so the detail stays open underneath.
    connect(print, &QPushButton::clicked, this, &ReceiptDetailDialog::print);
    actions->addWidget(print);
    if (m_canAnnul) {
        QPushButton *annul = coloredButton(QStringLiteral("Anular"), QStringLiteral("detailAnnul"), kRed700, this);
        connect(annul, &QPushButton::clicked, this, [this] { finish(Choice::Annul); });
        actions->addWidget(annul);
    }
    QPushButton *close = cashButton(QStringLiteral("Cerrar"), QStringLiteral("detailClose"),
                                    QStringLiteral("text"), this);
    // Rejecting leaves the choice at None.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->addLayout(header);
    layout->addWidget(scroll, 1);
    auto *actionRow = new QWidget(this);
    // The buttons were created as children of the dialog; setLayout() moves them under this
    // widget, which then owns the flow layout.
    actionRow->setLayout(actions);
    layout->addWidget(actionRow);
    // Width and height both come from the parent, so without one the layout's own size applies.
    if (parent) {
        setFixedWidth(int(dialogWidth(parent, 600)));
        resize(width(), int(dialogHeight(parent, 0.85)));
    }
}

// Lays the sale's items out in a five-column grid, one row for each item, with substitutes for
// values that are not stored.
void ReceiptDetailDialog::addLines(QVBoxLayout *layout)
{
    QWidget *parent = layout->parentWidget();
    layout->addWidget(cashLabel(QStringLiteral("Productos Comprados:"), QStringLiteral("detailLinesHeading"), parent,
                                kBold));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    const QStringList headings{QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("P. Unit"),
                               QStringLiteral("IVA %"), QStringLiteral("Subtotal")};
    // The widths match the headings by position and are shared by heading and item cells, which
    // keeps the figures aligned. The 0 belongs to the product column, which takes the remaining
    // space through its stretch.
    const int widths[] = {45, 0, 65, 50, 75};
    for (int c = 0; c < headings.size(); ++c)
        grid->addWidget(cell(headings[c], widths[c], parent, true), 0, c);
    grid->setColumnStretch(1, 1);
    // Row 0 holds the headings, so the items start at 1.
    int row = 1;
    for (const SaleItem &item : m_sale.items) {
        const double unitPrice = item.unitPrice.value_or(0);
        const double quantity = item.quantity.value_or(1);
        // A stored subtotal wins over the product: price 150 and quantity 2 give 300, but a stored
        // 270 is shown as 270. With no price and no quantity the line counts as 0 times 1.
        const double subtotal = item.subtotal.value_or(unitPrice * quantity);
        // Name, variant and bonus badge are stacked in one grid cell, so an item stays on a single
        // row however many of them it has.
        auto *product = new QVBoxLayout;
        product->setSpacing(2);
        QLabel *name = cell(item.productName.value_or(QStringLiteral("Producto")), 0, parent);
        name->setObjectName(QStringLiteral("detailLineProduct"));
        product->addWidget(name);
        if (item.selectedVariantName)
            product->addWidget(cashLabel(QStringLiteral("Var: ") + *item.selectedVariantName,
                                         QStringLiteral("detailLineVariant"), parent, QStringLiteral("color: grey;")));
        // A bonus line shows the name of its promotion, or "Bonificado" when none is stored.
        if (item.isBonus)
            product->addWidget(cashLabel(item.promotionName.value_or(QStringLiteral("Bonificado")),
                                         QStringLiteral("detailLineBonus"), parent,
                                         QStringLiteral("color: white; background: %1; border-radius: 4px; "
                                                        "padding: 1px 6px; font-size: 10px;")
                                             .arg(kPurple700.name())));
        QLabel *qty = cell(receiptQuantityText(quantity), widths[0], parent);
        qty->setObjectName(QStringLiteral("detailLineQuantity"));
        grid->addWidget(qty, row, 0);
        grid->addLayout(product, row, 1);
        grid->addWidget(cell(moneyText(unitPrice), widths[2], parent), row, 2);
        // An item without a rate of its own is shown with 21.
        grid->addWidget(cell(formatFixed(item.vatRate.value_or(21), 1) + QLatin1Char('%'), widths[3], parent), row, 3);
        grid->addWidget(cell(moneyText(subtotal), widths[4], parent, true), row, 4);
        ++row;
    }
    layout->addLayout(grid);
}

// Adds the amounts box below the items. The partial amounts are optional, while the total is shown
// for each sale.
void ReceiptDetailDialog::addTotals(QVBoxLayout *layout)
{
    QWidget *parent = layout->parentWidget();
    QFrame *box = tintedBox(QStringLiteral("detailTotalsBox"), kBlue700, parent);
    auto *boxLayout = new QVBoxLayout(box);
    // Captures the box and its layout by reference, which is fine because it is called only within
    // this method.
    const auto line = [&](const QString &label, const QString &amount, const QString &style) {
        auto *row = new QHBoxLayout;
        row->addWidget(cashLabel(label, QStringLiteral("detailTotalLabel"), box, style), 1);
        QLabel *value = cashLabel(amount, QStringLiteral("detailTotalAmount"), box, style);
        value->setAlignment(Qt::AlignRight);
        row->addWidget(value);
        boxLayout->addLayout(row);
    };
    // Missing, zero and negative amounts are all skipped. A result above 0 also proves that the
    // optional is filled, so it can be dereferenced in the next line; the two checks below work
    // the same way.
    if (m_sale.netAmount.value_or(0) > 0)
        line(QStringLiteral("Subtotal Neto Gravado:"), moneyText(*m_sale.netAmount), {});
    if (m_sale.vatAmount.value_or(0) > 0)
        line(QStringLiteral("IVA Débito Fiscal:"), moneyText(*m_sale.vatAmount), {});
    // The discount is stored as a positive amount and gets its minus sign here: 50 is shown with
    // "-$" in front.
    if (m_sale.totalDiscount.value_or(0) > 0)
        line(QStringLiteral("Descuentos Aplicados:"), QStringLiteral("-$") + formatFixed(*m_sale.totalDiscount), {});
    // The sign is carried by the colour alone: a total of -1500 appears as 1500 in red. Zero
    // counts as green.
    const QColor color = m_sale.total < 0 ? kRed700 : kGreen800;
    line(QStringLiteral("TOTAL COMPROBANTE:"), moneyText(std::fabs(m_sale.total)),
         QStringLiteral("font-weight: bold; font-size: 15px; color: %1;").arg(color.name()));
    layout->addWidget(box);
}

// Opens the receipt dialog for this sale with this dialog as its parent, and reports a failure in
// a snack bar.
void ReceiptDetailDialog::print()
{
    // Left empty when annulment is not allowed, so the receipt dialog receives no callback to
    // offer.
    std::function<void()> onAnnul;
    if (m_canAnnul)
        onAnnul = [dialog = QPointer(this)] {
            if (dialog)
                dialog->finish(Choice::Annul);
        };
    whenDone(this, m_context.actions().showReceiptDialog(this, m_profile, m_sale, onAnnul),
                   [this](const QString &error) {
                       // An empty text means the receipt dialog ended without an error.
                       if (!error.isEmpty())
                           showSnackBar(this, QStringLiteral("Error: ") + error, SnackKind::Error);
                   });
}

// The choice is stored before accept(), so whoever reacts to the accepted dialog already reads the
// right value.
void ReceiptDetailDialog::finish(Choice choice)
{
    m_choice = choice;
    accept();
}
