// The product editor's "Datos Básicos": name and code, prices, the extra price lists, the VAT
// card with its breakdown, and the stock.

#include "ProductEditorScreen.h"

#include "ProductEditorFormParts.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductRepository.h"
#include "catalog/editor/ProductVat.h"

#include "app/PermissionSet.h"
#include "ui/GuideKeys.h"
#include "ui/ScreenGuides.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The breakdown under the VAT choice: final price, net and VAT.
QString vatBreakdownText(const VatBreakdown &split, double rate)
{
    // Blue marks a rate that adds tax, grey a zero rate.
    const QString vatColour = rate != 0 ? QStringLiteral("#1565C0") : QStringLiteral("grey");
    // Markers are numbered by argument, not by place: %5 is the colour although it stands before
    // %4. The five texts go in with one arg call, so a percent sign inside the VAT label is not
    // read as another marker. Amounts get two decimals and a point whatever the locale: 1210.5 is
    // shown as 1210.50.
    return QStringLiteral(
               "<table width='100%'><tr><td><b>Precio Final (con IVA)</b></td><td align='right'><b>$ "
               "%1</b></td></tr>"
               "<tr><td>Neto Gravado (sin IVA)</td><td align='right'>$ %2</td></tr>"
               "<tr><td>%3</td><td align='right' style='color:%5'>$ %4</td></tr></table>")
        .arg(QString::number(split.finalPrice, 'f', 2), QString::number(split.net, 'f', 2),
             vatLineLabel(rate), QString::number(split.vat, 'f', 2), vatColour);
}

} // namespace

using namespace productform;

// Builds the widgets from m_state and has every edit written straight back to it, so the state,
// not the controls, is what the rest of the editor reads. The block has no parent here; whoever
// places it in a layout takes it over.
QWidget *ProductEditorScreen::buildBasicBlock(const Suggestions &lists)
{
    auto *block = new QWidget;
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, block);
    m_wideRows.append(row);
    row->setContentsMargins(0, 0, 0, 0);
    auto *fields = new QVBoxLayout;
    auto *names = new QHBoxLayout;
    QLineEdit *name = field(QStringLiteral("Nombre del Producto *"), m_state.name,
                            QStringLiteral("productName"),
                            [this](const QString &t) { m_state.name = t; });
    markGuideAnchor(
        name, GuideKeys::productName,
        QStringLiteral(
            "Empezá por el nombre del producto. Es lo único obligatorio junto con el precio."));
    names->addWidget(labelled(name), 3);
    names->addWidget(labelled(field(QStringLiteral("Código de Barras / SKU (Opcional)"),
                                    m_state.barcode, QStringLiteral("productBarcode"),
                                    [this](const QString &t) { m_state.barcode = t; })),
                     2);
    fields->addLayout(names);
    auto *prices = new QWidget;
    prices->setObjectName(QStringLiteral("productPrices"));
    markGuideAnchor(
        prices, GuideKeys::productPrices,
        QStringLiteral(
            "Cargá el precio de venta (obligatorio) y, si tenés permiso, el de costo para "
            "conocer tu margen."));
    auto *priceRow = new QHBoxLayout(prices);
    priceRow->setContentsMargins(0, 0, 0, 0);
    // Goes through setSalePrice instead of writing the state directly, because the VAT breakdown
    // must follow each edit. That refresh needs m_vatBox, which buildVatCard makes further down in
    // this same call, before the user can type.
    m_salePriceField = field(QStringLiteral("Precio Venta *"), m_state.salePrice,
                             QStringLiteral("productPrice"),
                             [this](const QString &t) { setSalePrice(t); });
    priceRow->addWidget(labelled(m_salePriceField, withTakenAmount(m_salePriceField)), 1,
                        Qt::AlignTop);
    // Without the permission the field is not made at all, so m_state.costPrice keeps the value it
    // had and no edit can reach it.
    if (m_catalog.products().permissions().hasPermission(QStringLiteral("inventory.cost"))) {
        QLineEdit *cost = field(QStringLiteral("Precio Costo"), m_state.costPrice,
                                QStringLiteral("productCost"),
                                [this](const QString &t) { m_state.costPrice = t; });
        priceRow->addWidget(labelled(cost, withTakenAmount(cost)), 1, Qt::AlignTop);
    }
    fields->addWidget(prices);
    fields->addWidget(buildPriceLists(lists));
    fields->addWidget(buildVatCard());
    auto *stockRow = new QHBoxLayout;
    m_stockField = field(QStringLiteral("Stock Actual *"), m_state.stock,
                         QStringLiteral("productStock"),
                         [this](const QString &t) { m_state.stock = t; });
    stockRow->addWidget(labelled(m_stockField));
    auto *unit = new QComboBox;
    unit->setObjectName(QStringLiteral("productUnit"));
    unit->setAccessibleName(QStringLiteral("Medida"));
    unit->addItems(m_state.unitChoices);
    unit->setCurrentText(m_state.unitOfMeasure);
    // Connected only after filling and selecting. addItems makes the first entry current and emits
    // this signal, so connecting earlier would overwrite the product's unit: with choices "A" and
    // "B" and a stored "B", the state would become "A" before setCurrentText read it.
    connect(unit, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { m_state.unitOfMeasure = t; });
    stockRow->addWidget(labelled(unit));
    stockRow->addWidget(labelled(field(QStringLiteral("Stock Mínimo (Alerta)"), m_state.minStock,
                                       QStringLiteral("productMinStock"),
                                       [this](const QString &t) { m_state.minStock = t; })));
    fields->addLayout(stockRow);
    row->addLayout(fields, 2);
    row->addWidget(buildImagesCard(), 1);
    return block;
}

// Shows one line for each entry of m_state.priceListRows and redraws all of them when one is added
// or removed. The redraw function is shared by the buttons: the add button's connection holds the
// strong reference that keeps it alive, while the function and the remove buttons hold weak ones.
// A strong reference inside the function itself would be a cycle and never be freed.
QWidget *ProductEditorScreen::buildPriceLists(const Suggestions &lists)
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Listas de Precios Adicionales"), body);
    frame->setObjectName(QStringLiteral("productPriceLists"));
    auto *hint = new QLabel(
        QStringLiteral("Escribí para buscar o crear una nueva lista de precios (Ej: Mayorista)."));
    hint->setWordWrap(true);
    body->addWidget(hint);
    auto *rows = new QVBoxLayout;
    body->addLayout(rows);
    const QStringList names = lists.priceLists;
    auto rebuild = std::make_shared<std::function<void()>>();
    *rebuild = [this, rows, names, weak = std::weak_ptr(rebuild)] {
        clearLayout(rows);
        // The callbacks of a line capture its position, not the entry. That holds only while the
        // lines match the list, which is why the lines are all remade: after removing position 0
        // of three, the entries once at 1 and 2 are at 0 and 1, and the old callbacks would write
        // to the wrong ones.
        for (int i = 0; i < m_state.priceListRows.size(); ++i) {
            auto *line = new QWidget;
            auto *h = new QHBoxLayout(line);
            h->setContentsMargins(0, 0, 0, 0);
            QLineEdit *name =
                chooser(QStringLiteral("Nombre de la lista (Ej: Mayorista)"), names,
                        m_state.priceListRows[i].name, QStringLiteral("priceListName"),
                        [this, i](const QString &t) { m_state.priceListRows[i].name = t; });
            h->addWidget(labelled(name), 2);
            h->addWidget(labelled(field(
                             QStringLiteral("Precio"), m_state.priceListRows[i].price,
                             QStringLiteral("priceListPrice"),
                             [this, i](const QString &t) { m_state.priceListRows[i].price = t; })),
                         1);
            auto *remove = new QPushButton(QStringLiteral("✕"));
            remove->setStyleSheet(QStringLiteral("color: #D32F2F;"));
            // The entry goes at once, but the redraw is queued, since it clears away the very
            // button whose click is being handled. The queued call holds its own strong reference,
            // so the function outlives the wait, and with this as its context it is dropped if the
            // screen goes first.
            connect(remove, &QPushButton::clicked, this, [this, i, weak] {
                m_state.priceListRows.removeAt(i);
                if (auto again = weak.lock())
                    QMetaObject::invokeMethod(
                        this, [again] { (*again)(); }, Qt::QueuedConnection);
            });
            h->addWidget(remove, 0, Qt::AlignBottom);
            rows->addWidget(line);
        }
    };
    (*rebuild)();
    auto *add = new QPushButton(QStringLiteral("+ Agregar Otra Lista de Precio"));
    add->setObjectName(QStringLiteral("priceListAdd"));
    // Redraws directly: this button sits outside the rows being cleared. A new entry starts as a
    // default PriceListRow.
    connect(add, &QPushButton::clicked, this, [this, rebuild] {
        m_state.priceListRows.append(PriceListRow());
        (*rebuild)();
    });
    body->addWidget(add);
    return frame;
}

QWidget *ProductEditorScreen::buildVatCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Impuestos y Alícuota de IVA"), body);
    frame->setObjectName(QStringLiteral("productVatCard"));
    m_vatChoice = new QComboBox;
    m_vatChoice->setObjectName(QStringLiteral("productVat"));
    m_vatChoice->setAccessibleName(QStringLiteral("Alícuota de IVA"));
    for (double rate : m_state.vatChoices)
        m_vatChoice->addItem(vatChoiceLabel(rate), rate);
    // indexOf gives -1 for a rate that is not among the choices, and max turns that into 0, the
    // first entry. With choices 21, 10.5 and 0, a stored 10.5 selects index 1.
    m_vatChoice->setCurrentIndex(std::max(0, int(m_state.vatChoices.indexOf(m_state.vatRate))));
    // activated is emitted for the user's choices only, so selecting an entry from code does not
    // come back through setVatRate.
    connect(m_vatChoice, &QComboBox::activated, this,
            [this](int index) { setVatRate(m_vatChoice->itemData(index).toDouble()); });
    body->addWidget(labelled(m_vatChoice));
    m_vatBox = new QLabel;
    m_vatBox->setObjectName(QStringLiteral("productVatBox"));
    // The breakdown's room is kept from the start, so the form does not jump when a price
    // brings it.
    m_vatBox->setText(vatBreakdownText({1, 1, 0}, 21));
    // The size hint depends on the styled font, so the style has to be applied before measuring.
    // The sample text is then cleared, but the minimum height stays.
    m_vatBox->ensurePolished();
    m_vatBox->setMinimumHeight(m_vatBox->sizeHint().height());
    m_vatBox->clear();
    body->addWidget(m_vatBox);
    return frame;
}

// Takes the text as typed and leaves the field alone. The state is set before refreshVat, which
// reads both the price and the rate from it.
void ProductEditorScreen::setSalePrice(const QString &text)
{
    m_state.salePrice = text;
    refreshVat();
}

void ProductEditorScreen::setVatRate(double rate)
{
    m_state.vatRate = rate;
    refreshVat();
}

// Recomputes the breakdown from the state; needs buildVatCard to have run. It is called for a
// change of price as well as of rate, as either alters the split.
void ProductEditorScreen::refreshVat()
{
    const VatBreakdown split = vatBreakdown(m_state.salePrice, m_state.vatRate);
    // Without a positive final price there is nothing to split, so the box is emptied rather than
    // showing zeros.
    if (split.finalPrice <= 0) {
        m_vatBox->clear();
        return;
    }
    m_vatBox->setText(vatBreakdownText(split, m_state.vatRate));
}
