/*
 * Lets the user book a manual stock movement out of or into one product. The widgets write each
 * choice into one shared form, m_form, and refresh() draws the kind, stock and reasons back from
 * it, so the form is the state that counts. A change of kind goes through setKind(), which updates
 * the form first and redraws afterwards. confirm() hands the form to confirmStockAdjustment() and
 * closes the dialog only when that reports success.
 */
#include "StockAdjustmentDialog.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two kinds as the form stores them. refresh() compares only with kOut, so any other kind is
// drawn as an entry.
const QString kOut = QStringLiteral("Baja");
const QString kIn = QStringLiteral("Alta");

// Makes one half of the out/in switch. Auto-exclusive buttons exclude each other only among
// siblings, so both halves need the same parent.
QPushButton *segment(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setProperty("variant", QStringLiteral("chip"));
    return button;
}

} // namespace

// m_form is computed from the member m_product, because the parameter has been moved from by then.
// This relies on m_product being declared before m_form in the class: members are initialised in
// declaration order.
StockAdjustmentDialog::StockAdjustmentDialog(ProductRepository &products, Product product,
                                             QWidget *parent)
    : QDialog(parent), m_products(products), m_product(std::move(product)),
      m_form(stockAdjustmentFormFor(m_product))
{
    setObjectName(QStringLiteral("stockAdjustmentDialog"));
    setWindowTitle(QStringLiteral("Ajuste de Stock"));
    setMinimumWidth(int(dialogWidth(parent, 420)));
    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    m_kindIcon = new IconView(IconKind::ChevronDown, 28, IconTone::Error, this);
    titleRow->addWidget(m_kindIcon, 0, Qt::AlignTop);
    auto *title = new QLabel(QStringLiteral("Ajuste de Stock:\n") + m_product.name, this);
    title->setObjectName(QStringLiteral("adjustmentTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    // Only a non-empty SKU in the form leads to the variant box and to dereferencing
    // m_product.variants; otherwise m_variant stays null.
    if (!m_form.variantSku.isEmpty()) {
        m_variant = new QComboBox(this);
        m_variant->setObjectName(QStringLiteral("adjustmentVariant"));
        for (const ProductVariant &variant : *m_product.variants)
            m_variant->addItem(QStringLiteral("%1 (%2)").arg(variant.name,
                                                             shortestDecimalText(variant.stock)),
                               variant.sku);
        // Connected after the items are in: the first addItem() moves the index from -1 to 0, and
        // the slot would then call refresh() before m_stock and the later widgets exist.
        connect(m_variant, &QComboBox::currentIndexChanged, this, [this](int index) {
            m_form.variantSku = m_variant->itemData(index).toString();
            refresh();
        });
        auto *row = new QFormLayout;
        row->addRow(QStringLiteral("Variante"), m_variant);
        layout->addLayout(row);
    }
    m_stock = new QLabel(this);
    m_stock->setObjectName(QStringLiteral("adjustmentStock"));
    m_stock->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    layout->addWidget(m_stock);

    auto *segments = new QHBoxLayout;
    m_out = segment(QStringLiteral("Merma / Salida"), QStringLiteral("adjustmentOut"), this);
    m_in = segment(QStringLiteral("Ingreso Manual"), QStringLiteral("adjustmentIn"), this);
    connect(m_out, &QPushButton::clicked, this, [this] { setKind(kOut); });
    connect(m_in, &QPushButton::clicked, this, [this] { setKind(kIn); });
    segments->addWidget(m_out);
    segments->addWidget(m_in);
    layout->addLayout(segments);

    auto *fields = new QFormLayout;
    m_quantity = new QLineEdit(m_form.quantityText, this);
    m_quantity->setObjectName(QStringLiteral("adjustmentQuantity"));
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The form keeps the text as typed. Nothing in the dialog parses it, and the input hint above
    // only steers virtual keyboards.
    connect(m_quantity, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_form.quantityText = text; });
    fields->addRow(QStringLiteral("Cantidad (%1)").arg(m_product.unitOfMeasure), m_quantity);
    m_reason = new QComboBox(this);
    m_reason->setObjectName(QStringLiteral("adjustmentReason"));
    // textActivated fires only when the user picks an entry, so the refill in refresh() can't
    // write into the form.
    connect(m_reason, &QComboBox::textActivated, this, [this](const QString &reason) {
        if (!reason.isEmpty())
            m_form.reason = reason;
    });
    fields->addRow(QStringLiteral("Motivo del ajuste"), m_reason);
    layout->addLayout(fields);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("adjustmentError"));
    m_error->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    m_confirm = buttons->addButton(QStringLiteral("Asentar Movimiento"), QDialogButtonBox::AcceptRole);
    m_confirm->setObjectName(QStringLiteral("adjustmentConfirm"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button box's accepted signal stays unconnected, so a click closes nothing by itself;
    // only confirm() calls accept().
    connect(m_confirm, &QPushButton::clicked, this, &StockAdjustmentDialog::confirm);
    layout->addWidget(buttons);
    // Has to come after all the widgets are made, since refresh() uses them without null checks.
    refresh();
}

void StockAdjustmentDialog::setKind(const QString &kind)
{
    setAdjustmentKind(m_form, kind);
    refresh();
}

// Redraws what depends on the kind or the variant. With kind "Baja", out is true: m_out is
// checked, the icon is a red downward chevron and the confirm button is red. With "Alta" the other
// half is checked and the icon and button turn green.
void StockAdjustmentDialog::refresh()
{
    const bool out = m_form.kind == kOut;
    m_stock->setText(QStringLiteral("Stock actual: %1 %2")
                         .arg(shortestDecimalText(adjustedStock(m_product, m_form.variantSku)),
                              m_product.unitOfMeasure));
    // setChecked() emits toggled but not clicked, so these calls don't lead back into setKind().
    m_out->setChecked(out);
    m_in->setChecked(!out);
    m_kindIcon->setKind(out ? IconKind::ChevronDown : IconKind::ChevronUp);
    m_kindIcon->setTone(out ? IconTone::Error : IconTone::Success);
    const QSignalBlocker blocker(m_reason);
    m_reason->clear();
    m_reason->addItems(stockAdjustmentReasons(m_form.kind));
    m_reason->setCurrentText(m_form.reason);
    m_confirm->setStyleSheet(QStringLiteral("color: white; background: %1;")
                                 .arg(out ? QStringLiteral("#D32F2F") : QStringLiteral("#388E3C")));
}

// Three results are possible: no outcome leaves the dialog as it is, a refusal shows its message
// and keeps the dialog open for another try, and a success closes it.
void StockAdjustmentDialog::confirm()
{
    const std::optional<Outcome> outcome = confirmStockAdjustment(m_products, m_product.id, m_form);
    if (!outcome)
        return;
    if (!outcome->succeeded) {
        m_error->setText(outcome->message);
        m_error->show();
        return;
    }
    // Stored before accept(), so that code reacting to the dialog's closing already finds the text
    // in doneMessage().
    m_done = outcome->message;
    accept();
}
