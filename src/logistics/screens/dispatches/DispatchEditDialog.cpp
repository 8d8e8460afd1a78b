/*
 * Lets the user change the carrier, state and tracking number of one sale, and the collection
 * method of a cash-on-delivery sale marked "Cobrado". The dialog works on its own copy, m_sale:
 * the constructor fills the fields from it, updateCollectionField() shows or hides the collection
 * row as the state changes, and save() writes an edited copy through LogisticsState. After a
 * successful write the dispatchedSales() holder is invalidated before the dialog closes, so views
 * that follow it can read the sales again.
 */
#include "DispatchEditDialog.h"

#include "logistics/CarriersState.h"
#include "logistics/DispatchStates.h"
#include "logistics/LogisticsState.h"

#include "data/storage/DatabaseError.h"
#include "ui/Icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Preselects current by exact, case-sensitive match. indexOf gives -1 for a text that is not in
// items, and max turns that into 0, so the first entry is chosen rather than none.
QComboBox *dropDown(const QString &name, const QStringList &items, const QString &current,
                    QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(std::max(0, int(items.indexOf(current))));
    return box;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

} // namespace

// The order of the three steps is the order in the box, and a repeated name keeps its first place.
// With one account "Andreani" and a sale sent by "Moto" the result is Andreani, Correo Argentino,
// Manual, Moto. Adding the sale's carrier last means the dialog can preselect it even when no
// account has that name.
QStringList dispatchCarrierNames(const std::optional<QString> &saleCarrier)
{
    QStringList names;
    const auto add = [&names](const QString &name) {
        if (!names.contains(name))
            names.append(name);
    };
    for (const ShippingCarrier &carrier :
         CarriersState::instance().held().value_or(QList<ShippingCarrier>()))
        add(carrier.displayName);
    for (const QString &name :
         {QStringLiteral("Correo Argentino"), QStringLiteral("Andreani"), QStringLiteral("Manual")})
        add(name);
    if (saleCarrier)
        add(*saleCarrier);
    return names;
}

DispatchEditDialog::DispatchEditDialog(Sale sale, QWidget *parent)
    : QDialog(parent), m_sale(std::move(sale))
{
    setObjectName(QStringLiteral("dispatchEditDialog"));
    setWindowTitle(QStringLiteral("Actualizar Despacho"));
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(8);
    auto *title = new QLabel(QStringLiteral("Actualizar Despacho"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(title);

    layout->addWidget(caption(QStringLiteral("Empresa de Correo / Carrier"), this));
    m_carrier =
        dropDown(QStringLiteral("dispatchCarrier"), dispatchCarrierNames(m_sale.shippingProvider),
                 m_sale.shippingProvider.value_or(QStringLiteral("Correo Argentino")), this);
    for (int i = 0; i < m_carrier->count(); ++i)
        m_carrier->setItemIcon(i, themedIcon(IconKind::Truck));
    layout->addWidget(m_carrier);

    // A state written elsewhere (a marketplace's "ENTREGADO") stays first and is kept unless
    // another one is picked.
    const QString stored = m_sale.shippingStatus.value_or(QStringLiteral("Pendiente"));
    QStringList states = kDispatchStates;
    if (!states.contains(stored))
        states.prepend(stored);
    layout->addWidget(caption(QStringLiteral("Estado del Envío"), this));
    // stored is in the list by now, so the box opens on the sale's own state, or on "Pendiente"
    // for a sale that has none.
    m_state = dropDown(QStringLiteral("dispatchState"), states, stored, this);
    layout->addWidget(m_state);

    layout->addWidget(caption(QStringLiteral("Nº Seguimiento (Tracking)"), this));
    m_tracking = new QLineEdit(m_sale.trackingNumber.value_or(QString()), this);
    m_tracking->setObjectName(QStringLiteral("dispatchTracking"));
    m_tracking->setPlaceholderText(QStringLiteral("Nº Seguimiento (Tracking)"));
    layout->addWidget(m_tracking);

    // Caption and box share one container, so updateCollectionField() hides both with a single
    // call and no lone caption is left behind.
    m_collectionRow = new QWidget(this);
    auto *collection = new QVBoxLayout(m_collectionRow);
    collection->setContentsMargins(0, 0, 0, 0);
    collection->addWidget(caption(QStringLiteral("Medio de Cobro"), m_collectionRow));
    m_collection = dropDown(QStringLiteral("dispatchCollection"), kCollectionMethods,
                            m_sale.paymentMethod.isEmpty() ? QStringLiteral("Efectivo")
                                                           : m_sale.paymentMethod,
                            m_collectionRow);
    collection->addWidget(m_collection);
    layout->addWidget(m_collectionRow);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("dispatchError"));
    // Error messages come from elsewhere; as plain text, characters such as "<" show as they are
    // instead of being read as markup.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #E53935;"));
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelDispatch"));
    cancel->setProperty("variant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *save = new QPushButton(QStringLiteral("Guardar"), this);
    save->setObjectName(QStringLiteral("saveDispatch"));
    save->setProperty("variant", QStringLiteral("filled"));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &DispatchEditDialog::save);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);

    // Connected after the box was filled, so the initial selection triggers nothing; the direct
    // call below sets the row's first visibility.
    connect(m_state, &QComboBox::currentTextChanged, this,
            &DispatchEditDialog::updateCollectionField);
    updateCollectionField();
}

void DispatchEditDialog::updateCollectionField()
{
    m_collectionRow->setVisible(m_sale.isCashOnDelivery
                                && m_state->currentText() == QLatin1String("Cobrado"));
}

void DispatchEditDialog::save()
{
    // The edits go into a copy, so a failed write leaves m_sale as it was opened. If "Cobrado"
    // fails and the user then picks another state, the next attempt starts again from the original
    // payment method.
    Sale edited = m_sale;
    edited.shippingProvider = m_carrier->currentText();
    edited.shippingStatus = m_state->currentText();
    const QString tracking = m_tracking->text().trimmed();
    // A blank field is stored as no number, so emptying it removes the old one; "  AB1 " is stored
    // as "AB1".
    edited.trackingNumber = tracking.isEmpty() ? std::nullopt : std::optional<QString>(tracking);
    // Same condition as in updateCollectionField(): the method is taken only while its row is
    // shown. Otherwise the box's preselected entry would overwrite the sale's payment method
    // unseen. Change both places together.
    if (m_sale.isCashOnDelivery && edited.shippingStatus == QLatin1String("Cobrado"))
        edited.paymentMethod = m_collection->currentText();
    LogisticsState &state = LogisticsState::instance();
    QString failure;
    try {
        const Outcome outcome = state.logistics().saveExternalDispatch(edited);
        if (!outcome.succeeded)
            failure = outcome.message;
    } catch (const DatabaseError &e) {
        failure = e.message();
    }
    if (!failure.isEmpty()) {
        // The dialog stays open with the user's entries, so saving can be tried again.
        m_error->setText(QStringLiteral("No se pudo guardar el despacho: ") + failure);
        m_error->show();
        return;
    }
    state.dispatchedSales().invalidate();
    accept();
}
