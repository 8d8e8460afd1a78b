/*
 * Edits a copy of a promotion, or a new one, and saves it through the repository. The constructor
 * lays out the fields of all promotion types at once, and showTypeFields shows those of the
 * selected type. Gift, combo products and dates live in members that their buttons change, while
 * the other values stay in their widgets until saving. save then gathers everything with collect,
 * applies the number texts, asks for confirmation where needed and closes the dialog only when the
 * repository reports success.
 */
#include "PromotionEditorDialog.h"

#include "pos/promotions/PromotionParameters.h"
#include "pos/promotions/PromotionRepository.h"
#include "pos/promotions/PromotionTexts.h"

#include "app/TextFormat.h"
#include "data/MessageError.h"
#include "ui/ConfirmDialog.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/WindowMetrics.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Pairs the stored type with its label, in the order of the combo box. The first entry doubles as
// the fallback for a type that is not in the list.
const QList<std::pair<QString, QString>> &typeLabels()
{
    static const QList<std::pair<QString, QString>> labels = {
        {kPromotionNForM, QStringLiteral("N lleva M (ej. 3x2)")},
        {kPromotionPercentageVolume, QStringLiteral("% dto. por volumen")},
        {kPromotionFixedPriceVolume, QStringLiteral("Precio fijo por cantidad")},
        {kPromotionBonusProduct, QStringLiteral("Bonificación de producto gratis")},
        {kPromotionSecondUnitDiscount, QStringLiteral("Descuento en 2da unidad")},
        {kPromotionCombo, QStringLiteral("Combo de productos")},
    };
    return labels;
}

// The field is named by a member pointer, so one function serves all the optional numbers. A new
// promotion and a stored one that lacks the number both give the fallback.
QString storedText(const std::optional<Promotion> &p, std::optional<double> Promotion::*field,
                   const QString &fallback)
{
    return p && (*p.*field) ? promotionNumberText(*(*p.*field)) : fallback;
}

std::optional<QDate> askDay(QWidget *parent, const QString &title,
                            const std::optional<DateTime> &current)
{
    ModalDialog<ConfirmDialog> dialog(parent, title, QStringLiteral("Cancelar"),
                                      QStringLiteral("Aceptar"));
    auto *calendar = new QCalendarWidget(dialog.get());
    calendar->setDateRange(QDate(2020, 1, 1), QDate(2035, 1, 1));
    // Opens on the date already set, or on today when there is none.
    calendar->setSelectedDate(current ? current->toLocalQDateTime().date()
                                      : DateTime::now().toLocalQDateTime().date());
    dialog->addBodyWidget(calendar);
    if (!dialog.exec())
        return std::nullopt;
    // Read while the dialog still exists, as the calendar is its child and goes with it at the end
    // of this function.
    return calendar->selectedDate();
}

// 5 March 2025 becomes 2025-03-05 00:00 in local time.
DateTime dayStart(QDate day)
{
    return DateTime::fromLocal(day.year(), day.month(), day.day());
}

} // namespace

// The repository is held by reference and must outlive the dialog. No promotion given means a new
// one, which changes the title, the save button's label and the starting values.
PromotionEditorDialog::PromotionEditorDialog(QWidget *parent, PromotionRepository &repository,
                                             std::optional<Promotion> promotion,
                                             ProductSource products)
    : QDialog(parent),
      m_repository(repository),
      m_given(std::move(promotion)),
      m_products(std::move(products))
{
    setObjectName(QStringLiteral("promotionEditor"));
    const QString title = m_given ? QStringLiteral("Editar Promoción")
                                  : QStringLiteral("Nueva Promoción");
    setWindowTitle(title);
    const QWidget *window = parent ? parent : this;
    resize(int(dialogWidth(window, 520)), int(dialogHeight(window, 0.8)));
    // Copied before the rows are built, because buildComboRow and buildDateRow show these members
    // right away. Missing lists become empty ones here, and collect turns empty ones back into
    // none.
    if (m_given) {
        m_comboIds = m_given->comboProductIds.value_or(QList<qint64>());
        m_comboNames = m_given->comboProductNames.value_or(QStringList());
        m_startsAt = m_given->startsAt;
        m_endsAt = m_given->endsAt;
    }

    auto *outer = new QVBoxLayout(this);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("editorTitle"));
    heading->setProperty("textRole", QStringLiteral("title"));
    outer->addWidget(heading);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *form = new QVBoxLayout(content);
    form->setSpacing(8);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // addField makes its row a child of the dialog; adding it to the form moves it into the
    // scrolled content.
    QWidget *nameRow = addField(QStringLiteral("Nombre de la promoción *"), m_name,
                                m_given ? m_given->name : QString());
    m_name->setObjectName(QStringLiteral("nameField"));
    form->addWidget(nameRow);
    form->addWidget(new QLabel(QStringLiteral("Tipo de promoción"), content));
    m_type = new QComboBox(content);
    m_type->setObjectName(QStringLiteral("typeCombo"));
    for (const auto &[type, label] : typeLabels())
        m_type->addItem(label, type);
    // findData gives -1 for a type without a label, and max turns that into the first entry.
    const int typeIndex = m_type->findData(m_given ? m_given->type : QString(kPromotionNForM));
    m_type->setCurrentIndex(std::max(typeIndex, 0));
    form->addWidget(m_type);

    const std::optional<Promotion> &g = m_given;
    // The fallbacks describe ready examples: 3 and 2 make a "3x2", where the customer takes three
    // and pays two, with a minimum of 2 units, 10 percent and 1 gift unit. The price starts empty,
    // as no amount would suit.
    m_triggerRow = addField(QString(), m_trigger,
                            storedText(g, &Promotion::triggerQty, QStringLiteral("3")),
                            &m_triggerCaption);
    m_payRow = addField(QStringLiteral("Paga (M unidades)"), m_pay,
                        storedText(g, &Promotion::payQty, QStringLiteral("2")));
    m_minQtyRow = addField(QStringLiteral("Cantidad mínima"), m_minQty,
                           storedText(g, &Promotion::minQty, QStringLiteral("2")));
    m_percentRow = addField(QString(), m_percent,
                            storedText(g, &Promotion::discountPercent, QStringLiteral("10")),
                            &m_percentCaption);
    m_priceRow = addField(QStringLiteral("Precio especial c/u ($)"), m_price,
                          storedText(g, &Promotion::fixedUnitPrice, QString()));
    m_giftRow = buildGiftRow();
    m_giftQtyRow = addField(QStringLiteral("Cantidad de unidades de regalo"), m_giftQty,
                            storedText(g, &Promotion::bonusQty, QStringLiteral("1")));
    m_comboRow = buildComboRow();
    m_trigger->setObjectName(QStringLiteral("triggerField"));
    m_pay->setObjectName(QStringLiteral("payField"));
    m_minQty->setObjectName(QStringLiteral("minQtyField"));
    m_percent->setObjectName(QStringLiteral("percentField"));
    m_price->setObjectName(QStringLiteral("priceField"));
    m_giftQty->setObjectName(QStringLiteral("giftQtyField"));
    // All rows go in for all types and are hidden later. The percentage comes last so that it
    // stands below the minimum quantity or the combo's products, whichever the type shows.
    for (QWidget *row : {m_triggerRow, m_payRow, m_minQtyRow, m_priceRow, m_giftRow, m_giftQtyRow,
                         m_comboRow, m_percentRow})
        form->addWidget(row);

    auto *scope = new QLabel(QStringLiteral("Vigencia y Alcance"), content);
    scope->setStyleSheet(QStringLiteral("font-weight: bold; margin-top: 8px;"));
    form->addWidget(scope);
    // Describes the scope as stored when the dialog opened and does not follow later edits.
    // productNames swallows a failed read, so the dialog opens even when the products cannot be
    // read.
    auto *applies =
        new QLabel(promotionScopeText(g ? *g : initPromotion(), productNames(m_products)), content);
    applies->setObjectName(QStringLiteral("scopeText"));
    applies->setTextFormat(Qt::PlainText);
    applies->setWordWrap(true);
    form->addWidget(applies);
    form->addWidget(buildDateRow());
    form->addWidget(new QLabel(QStringLiteral("Lista de precios (vacío = todas)"), content));
    m_priceList = new QComboBox(content);
    m_priceList->setObjectName(QStringLiteral("priceListCombo"));
    // This entry carries no data, which collect reads as an empty text and stores as no price
    // list.
    m_priceList->addItem(QStringLiteral("Todas las listas"));
    m_priceList->addItem(QStringLiteral("Minorista"), QStringLiteral("Minorista"));
    m_priceList->addItem(QStringLiteral("Mayorista"), QStringLiteral("Mayorista"));
    // A price list that is not among the entries selects the first one, again through max with 0.
    if (g && g->applicablePriceTier)
        m_priceList->setCurrentIndex(std::max(m_priceList->findData(*g->applicablePriceTier), 0));
    form->addWidget(m_priceList);
    m_active = new QCheckBox(QStringLiteral("Promoción Activa"), content);
    m_active->setObjectName(QStringLiteral("activeSwitch"));
    m_active->setChecked(g ? g->isActive : true);
    form->addWidget(m_active);
    form->addStretch();

    // Shared by save and readProducts; it takes no room until one of them has something to report.
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("editorError"));
    m_error->setProperty("textRole", QStringLiteral("error"));
    m_error->setWordWrap(true);
    m_error->hide();
    outer->addWidget(m_error);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    auto *saveButton =
        new QPushButton(themedIcon(IconKind::TaskDone, IconTone::OnPrimary),
                        m_given ? QStringLiteral("Actualizar") : QStringLiteral("Guardar"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setProperty("variant", QStringLiteral("filled"));
    // Keeps Enter in a text field from pressing this button, which a dialog does by default with
    // its push buttons.
    saveButton->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    outer->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &PromotionEditorDialog::save);
    connect(m_type, &QComboBox::currentIndexChanged, this, &PromotionEditorDialog::showTypeFields);
    // The combo box got its index before the signal was connected, so the first choice of rows has
    // to be made by hand.
    showTypeFields();
}

// Creates a labelled line edit and stores it in the caller's member through the reference, so the
// member is usable only after this call. caption is asked for by the rows whose label depends on
// the type.
QWidget *PromotionEditorDialog::addField(const QString &name, QLineEdit *&field,
                                         const QString &text, QLabel **caption)
{
    auto *row = new QWidget(this);
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *label = new QLabel(name, row);
    layout->addWidget(label);
    field = new QLineEdit(text, row);
    layout->addWidget(field);
    if (caption)
        *caption = label;
    return row;
}

QWidget *PromotionEditorDialog::buildGiftRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Producto Bonificado (Gratis):"), row));
    m_giftBox = new QPushButton(row);
    m_giftBox->setObjectName(QStringLiteral("giftBox"));
    m_giftBox->setProperty("variant", QStringLiteral("tonal"));
    layout->addWidget(m_giftBox);
    // The products are read at each click, so the list is current. A failed read has already shown
    // its error, and a cancelled picker leaves the gift as it was.
    connect(m_giftBox, &QPushButton::clicked, this, [this] {
        if (std::optional<QList<Product>> products = readProducts())
            if (std::optional<Product> product = pickProduct(this, *products))
                chooseGift(*product);
    });
    // Needs m_giftBox, so it comes after the button is made.
    showGift();
    return row;
}

QWidget *PromotionEditorDialog::buildComboRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *add = new QPushButton(themedIcon(IconKind::Add, IconTone::Primary),
                                QStringLiteral("Agregar producto al combo"), row);
    add->setObjectName(QStringLiteral("addComboProduct"));
    add->setProperty("variant", QStringLiteral("tonal"));
    layout->addWidget(add);
    // The chips get a widget of their own, so showComboChips can empty this layout without
    // touching the add button. New chips also find their parent through it.
    auto *chips = new QWidget(row);
    m_chips = new QHBoxLayout(chips);
    m_chips->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chips);
    connect(add, &QPushButton::clicked, this, [this] {
        if (std::optional<QList<Product>> products = readProducts())
            if (std::optional<Product> product = pickProduct(this, *products))
                addComboProduct(*product);
    });
    showComboChips();
    return row;
}

QWidget *PromotionEditorDialog::buildDateRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_startsButton = new QPushButton(row);
    m_startsButton->setObjectName(QStringLiteral("startsButton"));
    m_endsButton = new QPushButton(row);
    m_endsButton->setObjectName(QStringLiteral("endsButton"));
    layout->addWidget(m_startsButton);
    layout->addWidget(m_endsButton);
    // A cancelled calendar gives no day and the current date stays.
    connect(m_startsButton, &QPushButton::clicked, this, [this] {
        if (std::optional<QDate> day = askDay(this, QStringLiteral("Desde"), m_startsAt))
            setStartsAt(*day);
    });
    connect(m_endsButton, &QPushButton::clicked, this, [this] {
        if (std::optional<QDate> day = askDay(this, QStringLiteral("Hasta"), m_endsAt))
            setEndsAt(*day);
    });
    showDates();
    return row;
}

// Chooses rows and captions for the selected type. For a gift promotion, that is the required
// quantity, the gift and its number of units, with the other rows hidden. Hidden fields keep their
// text, so switching the type back and forth loses nothing, and save passes their texts on as
// well.
void PromotionEditorDialog::showTypeFields()
{
    const QString type = m_type->currentData().toString();
    const bool nForM = type == kPromotionNForM, bonus = type == kPromotionBonusProduct;
    const bool combo = type == kPromotionCombo, second = type == kPromotionSecondUnitDiscount;
    const bool percentVol = type == kPromotionPercentageVolume,
               fixed = type == kPromotionFixedPriceVolume;
    // One field serves two types: the units to take in "N lleva M" and the units to buy before a
    // gift is given.
    m_triggerCaption->setText(bonus ? QStringLiteral("Comprando cantidad requerida")
                                    : QStringLiteral("Lleva (N unidades)"));
    m_percentCaption->setText(second  ? QStringLiteral("% Descuento en la 2da unidad")
                              : combo ? QStringLiteral("% Descuento en combo")
                                      : QStringLiteral("% Descuento"));
    m_percent->setPlaceholderText(
        second ? QStringLiteral("Ej: 50 para segunda unidad a mitad de precio, 100 para gratis")
               : QString());
    m_triggerRow->setVisible(nForM || bonus);
    m_payRow->setVisible(nForM);
    m_minQtyRow->setVisible(percentVol || fixed);
    m_priceRow->setVisible(fixed);
    m_percentRow->setVisible(percentVol || second || combo);
    m_giftRow->setVisible(bonus);
    m_giftQtyRow->setVisible(bonus);
    m_comboRow->setVisible(combo);
}

void PromotionEditorDialog::showGift()
{
    // A gift picked in this dialog goes before the stored one, of which just the name is shown;
    // without either, the button invites a choice.
    const std::optional<QString> name = m_gift
                                            ? std::optional<QString>(m_gift->name)
                                            : (m_given ? m_given->bonusProductName : std::nullopt);
    m_giftBox->setText(name ? QStringLiteral("✔ ") + *name
                            : QStringLiteral("🎁 Seleccionar producto de regalo..."));
}

// Rebuilds the whole row from m_comboIds and m_comboNames, so it must be called after each change
// to them.
void PromotionEditorDialog::showComboChips()
{
    // takeAt hands over the layout item but does not delete its widget, so both are deleted. The
    // closing stretch has no widget, and deleting null does nothing.
    while (QLayoutItem *item = m_chips->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < m_comboIds.size(); ++i) {
        // value() gives an empty name when a stored promotion has fewer names than ids, where at()
        // would fail.
        auto *chip = new QPushButton(m_comboNames.value(i) + QStringLiteral("  ✕"),
                                     m_chips->parentWidget());
        chip->setObjectName(QStringLiteral("comboChip_%1").arg(m_comboIds.at(i)));
        chip->setProperty("variant", QStringLiteral("tonal"));
        // Holds the product's id and looks up its position at the click, as positions shift when
        // products are removed.
        connect(chip, &QPushButton::clicked, this, [this, id = m_comboIds.at(i)] {
            const qsizetype at = m_comboIds.indexOf(id);
            m_comboIds.removeAt(at);
            // For the same reason as above, a name may be missing at this position.
            if (at < m_comboNames.size())
                m_comboNames.removeAt(at);
            showComboChips();
        });
        m_chips->addWidget(chip);
    }
    m_chips->addStretch();
}

void PromotionEditorDialog::showDates()
{
    // Without a date, the button shows its caption instead.
    m_startsButton->setText(m_startsAt ? dateText(*m_startsAt) : QStringLiteral("Desde"));
    m_endsButton->setText(m_endsAt ? dateText(*m_endsAt) : QStringLiteral("Hasta"));
}

// Tells failure from emptiness: nothing means the read failed and the error is shown, while an
// empty list means there is no source or it holds no products.
std::optional<QList<Product>> PromotionEditorDialog::readProducts()
{
    try {
        return m_products ? m_products() : QList<Product>();
    } catch (const MessageError &error) {
        m_error->setText(QStringLiteral("No se pudieron leer los productos: ") + error.message());
        m_error->show();
        return std::nullopt;
    }
}

// The choice stays in m_gift until collect writes it, so cancelling the dialog changes nothing
// stored.
void PromotionEditorDialog::chooseGift(const Product &product)
{
    m_gift = product;
    showGift();
}

void PromotionEditorDialog::addComboProduct(const Product &product)
{
    // A product enters a combo once; the chips rely on this, as they are named and removed by id.
    if (m_comboIds.contains(product.id))
        return;
    m_comboIds.append(product.id);
    m_comboNames.append(product.name);
    showComboChips();
}

void PromotionEditorDialog::setStartsAt(QDate day)
{
    m_startsAt = dayStart(day);
    showDates();
}

void PromotionEditorDialog::setEndsAt(QDate day)
{
    m_endsAt = dayStart(day);
    showDates();
}

// Starts from the given promotion, so what the dialog does not edit, such as the applicable
// products and categories, is carried over. The six number fields are not read here; save hands
// them to applyPromotionParameters.
Promotion PromotionEditorDialog::collect() const
{
    Promotion p = m_given ? *m_given : initPromotion();
    p.name = m_name->text().trimmed();
    p.type = m_type->currentData().toString();
    p.isActive = m_active->isChecked();
    const QString tier = m_priceList->currentData().toString();
    // The first entry of the price list box has no data and gives an empty text, which is stored
    // as none and means all lists.
    p.applicablePriceTier = tier.isEmpty() ? std::nullopt : std::optional<QString>(tier);
    p.startsAt = m_startsAt;
    p.endsAt = m_endsAt;
    // Without a new pick, the gift copied from the given promotion stays.
    if (m_gift) {
        p.bonusProductId = m_gift->id;
        p.bonusProductName = m_gift->name;
    }
    // An emptied combo is stored as no list and not as an empty one.
    p.comboProductIds = m_comboIds.isEmpty() ? std::nullopt : std::optional(m_comboIds);
    p.comboProductNames = m_comboNames.isEmpty() ? std::nullopt : std::optional(m_comboNames);
    // Likewise here, so that "no restriction" has a single form before promotionCoversEveryProduct
    // looks at the promotion.
    if (p.applicableProductIds && p.applicableProductIds->isEmpty())
        p.applicableProductIds.reset();
    if (p.applicableCategories && p.applicableCategories->isEmpty())
        p.applicableCategories.reset();
    // Set at each save, so it replaces whatever company the given promotion carried.
    p.companyId = companyIdValue();
    return p;
}

// True means that saving may go on, either because no question applies or because the user
// accepted it.
bool PromotionEditorDialog::confirmsCoveringEveryProduct(const Promotion &promotion)
{
    // Asked once: when the promotion first becomes such a rule, not at every later edit.
    const bool askedBefore = m_given && asksBeforeCoveringEveryProduct(m_given->type);
    // The question is skipped when the stored type was already one that asks, when the new type is
    // not, or when the promotion is limited to some products.
    if (askedBefore || !asksBeforeCoveringEveryProduct(promotion.type)
        || !promotionCoversEveryProduct(promotion))
        return true;
    ModalDialog<ConfirmDialog> question(this, QStringLiteral("Aplica a todos los productos"),
                                        QStringLiteral("Cancelar"), QStringLiteral("Continuar"),
                                        IconKind::Info, IconTone::Warning);
    question->addText(
        QStringLiteral("Esta promoción se aplicará a todos los productos. ¿Continuar?"));
    return question.exec() == QDialog::Accepted;
}

// Runs from the cheapest check to the write: name, numbers, confirmation, repository. A refusal at
// any step leaves the dialog open with what the user typed.
void PromotionEditorDialog::save()
{
    // A name of spaces alone counts as empty, and nothing is saved.
    if (m_name->text().trimmed().isEmpty())
        return;
    Promotion promotion = collect();
    // The values are matched by position and all are texts, so the compiler would not notice two
    // being swapped. The order is trigger, pay, percent, minimum quantity, price, gift quantity,
    // which is not the order on the form.
    const PromotionParameterTexts texts{m_trigger->text(), m_pay->text(),   m_percent->text(),
                                        m_minQty->text(),  m_price->text(), m_giftQty->text()};
    std::optional<QString> problem = applyPromotionParameters(promotion, texts);
    // Asked only once the numbers are accepted, so the user does not confirm a promotion that is
    // then rejected for a wrong figure.
    if (!problem && !confirmsCoveringEveryProduct(promotion))
        return;
    if (!problem) {
        try {
            const Outcome outcome = m_repository.savePromotion(promotion);
            if (outcome.succeeded) {
                accept();
                return;
            }
            // The repository reports a refusal in its outcome and other failures by throwing; both
            // end as the same kind of text.
            problem = outcome.message;
        } catch (const MessageError &error) {
            problem = QStringLiteral("No se pudo guardar la promoción: ") + error.message();
        }
    }
    // problem holds a text at this point: the paths without one have already returned.
    m_error->setText(*problem);
    m_error->show();
}
