/*
 * Builds the card of one order from its JSON and, when there is one, its shipment: status chips, a
 * flowing group of facts, the items and the last error, then the buttons. The helpers above the
 * builder turn loosely typed fields into text and colours, with a fallback for whatever is
 * missing. The card keeps no state of its own; a click runs the callback that the caller supplied.
 * Whether a shipment exists decides which buttons appear, and users without the manage right get
 * none.
 */
#include "MeliOrderCard.h"

#include "marketplace/MeliBridge.h"
#include "MeliClampedLabel.h"
#include "MeliScreenParts.h"
#include "MeliTabPage.h"

#include "data/Money.h"
#include "ui/FlowLayout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// A missing field and one that is not a string both give an empty text, which the callers take as
// "not there".
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Exact matches on the order's status; an unlisted one, including the "unknown" the builder puts
// in for a missing status, gets the neutral blue-grey.
QColor orderStatusColor(const QString &status)
{
    if (status == QLatin1String("paid"))
        return MeliColors::green;
    if (status == QLatin1String("confirmed"))
        return MeliColors::teal;
    if (status == QLatin1String("fulfilled") || status == QLatin1String("delivered"))
        return MeliColors::blue;
    if (status == QLatin1String("cancelled"))
        return MeliColors::red;
    if (status == QLatin1String("payment_required"))
        return MeliColors::orange;
    return MeliColors::blueGrey;
}

// Kept apart from the order colours because the same word can differ: "delivered" is green here
// and blue for an order. Whatever is not listed, an empty status included, is orange.
QColor shipmentStatusColor(const QString &status)
{
    if (status == QLatin1String("delivered"))
        return MeliColors::green;
    if (status == QLatin1String("shipped"))
        return MeliColors::blue;
    if (status == QLatin1String("returned") || status == QLatin1String("cancelled"))
        return MeliColors::red;
    return MeliColors::orange;
}

QString orderNumberText(const QJsonValue &value)
{
    // The whole-number reading comes first so that a long id prints with all its digits; a string
    // that it does not accept is shown unchanged, and other values become a dash.
    if (const std::optional<qint64> number = bridgeWholeNumber(value))
        return QString::number(*number);
    if (value.isString())
        return value.toString();
    return QStringLiteral("—");
}

// "2× Yerba · 1× Mate"; empty when items_json holds no list.
QString itemsLine(const QJsonObject &order)
{
    // items_json is a string that itself holds JSON, so it is parsed a second time. Text that is
    // invalid or not an array gives an empty array, and with it an empty line.
    const QJsonDocument document = QJsonDocument::fromJson(text(order, "items_json").toUtf8());
    QStringList parts;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject item = value.toObject();
        const std::optional<double> quantity = bridgeAmount(item.value(QStringLiteral("quantity")));
        QString name = text(item, "title");
        // The name falls back from the title to the item id and then to a generic word, so an
        // entry is listed even without either.
        if (name.isEmpty())
            name = text(item, "item_id");
        if (name.isEmpty())
            name = QStringLiteral("Ítem");
        // Without a readable quantity the entry counts as 1, and fractions are dropped: 2.7 shows
        // as "2×". The name is inserted last, so a "%1" inside a title is not taken for a
        // placeholder.
        parts.append(QStringLiteral("%1× %2").arg(quantity ? qint64(*quantity) : 1).arg(name));
    }
    return parts.join(QStringLiteral(" · "));
}

// One short text of the flowing group, kept on one line.
void addFact(FlowLayout *facts, QLabel *fact)
{
    // The flow layout moves whole facts to the next row, so a fact must not break inside itself.
    fact->setWordWrap(false);
    facts->addWidget(fact);
}

void addFacts(FlowLayout *facts, const QJsonObject &order, const std::optional<QJsonObject> &shipment,
              QWidget *card)
{
    QString buyer = text(order, "buyer_nickname");
    if (buyer.isEmpty())
        buyer = text(order, "nickname");
    addFact(facts, meliLabel(QStringLiteral("Comprador: ") + (buyer.isEmpty() ? QStringLiteral("—") : buyer), card));
    // The total is shown even at 0 and becomes a dash when it is not a JSON number, unlike the
    // fees and shipping below, which disappear unless they are above 0.
    const QJsonValue totalValue = order.value(QStringLiteral("total_amount"));
    QLabel *total = meliLabel(QStringLiteral("Total: ")
                                  + (totalValue.isDouble() ? moneyText(totalValue.toDouble())
                                                           : QStringLiteral("—")),
                              card);
    total->setStyleSheet(QStringLiteral("font-weight: bold;"));
    addFact(facts, total);
    const double fees = bridgeAmount(order.value(QStringLiteral("fees_amount"))).value_or(0);
    if (fees > 0)
        addFact(facts, meliColoredLabel(QStringLiteral("Comisión MELI: ") + moneyText(fees), MeliColors::red, card));
    const double shipping = bridgeAmount(order.value(QStringLiteral("shipping_amount"))).value_or(0);
    if (shipping > 0)
        addFact(facts, meliLabel(QStringLiteral("Envío: ") + moneyText(shipping), card));
    const QString date = text(order, "order_date");
    if (!date.isEmpty())
        addFact(facts, meliLabel(QStringLiteral("Fecha: ") + date, card));
    // Everything after this reads the shipment, so an order without one has to stop here.
    if (!shipment)
        return;
    const QJsonValue statusValue = shipment->value(QStringLiteral("status"));
    const QString status = statusValue.toString();
    QString line = QStringLiteral("Envío: ") + (statusValue.isString() ? status : QStringLiteral("—"));
    // Read through QVariant so that a tracking number sent as a JSON number is shown as well as
    // one sent as a string.
    const QString tracking = shipment->value(QStringLiteral("tracking_number")).toVariant().toString();
    if (!tracking.isEmpty())
        line += QStringLiteral(" · ") + tracking;
    // The colour comes from the raw status: when it is not a string the line shows a dash, and the
    // empty text picks the orange of shipmentStatusColor.
    QLabel *shipmentLine = meliColoredLabel(line, shipmentStatusColor(status), card, true);
    shipmentLine->setObjectName(QStringLiteral("meliOrderShipment"));
    addFact(facts, shipmentLine);
    const QString receiver = text(*shipment, "receiver");
    if (!receiver.isEmpty())
        addFact(facts, meliLabel(QStringLiteral("Destino: ") + receiver, card));
}

} // namespace

QWidget *buildMeliOrderCard(const QJsonObject &order, const std::optional<QJsonObject> &shipment,
                            bool manage, const MeliOrderCardActions &actions, QWidget *parent)
{
    QFrame *card = nullptr;
    QVBoxLayout *layout = meliCard(parent, &card, QStringLiteral("meliOrderCard"));
    const QJsonValue statusValue = order.value(QStringLiteral("status"));
    const QString status = statusValue.isString() ? statusValue.toString() : QStringLiteral("unknown");
    const QJsonValue processedValue = order.value(QStringLiteral("processed"));
    // The flag is accepted as a JSON true or as the number 1; anything else, a missing field
    // included, leaves the order "Pendiente".
    const bool processed = processedValue == QJsonValue(true) || processedValue == QJsonValue(1);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    QLabel *statusChip = meliChip(status, orderStatusColor(status), card);
    statusChip->setObjectName(QStringLiteral("meliOrderStatus"));
    header->addWidget(statusChip);
    QLabel *registered = processed ? meliChip(QStringLiteral("Venta registrada"), MeliColors::green, card, true)
                                   : meliChip(QStringLiteral("Pendiente"), MeliColors::orange, card, true);
    registered->setObjectName(QStringLiteral("meliOrderRegistered"));
    header->addWidget(registered);
    header->addStretch();
    header->addWidget(meliMonospace(orderNumberText(order.value(QStringLiteral("meli_order_id"))), card));
    layout->addLayout(header);

    auto *facts = new FlowLayout(nullptr, 14);
    addFacts(facts, order, shipment, card);
    layout->addLayout(facts);

    if (const QString items = itemsLine(order); !items.isEmpty()) {
        auto *line = new MeliClampedLabel(items, 2, card);
        line->setProperty("textRole", QStringLiteral("muted"));
        line->setObjectName(QStringLiteral("meliOrderItems"));
        layout->addWidget(line);
    }
    const QString error = text(order, "last_error");
    // An error left from an earlier attempt is hidden once the sale is registered.
    if (!processed && !error.isEmpty())
        layout->addWidget(meliTintedBox(IconKind::Info, error, MeliColors::red, MeliColors::red, 0.07,
                                        0.35, card));

    // A cancelled order offers no shipment actions, even to a user who may manage.
    if (!manage || status == QLatin1String("cancelled"))
        return card;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // connect stores its own copy of the callback, so the actions struct may go once the card is
    // built, but whatever the callbacks capture must last as long as the card. The card is the
    // connection's context, which ends the link with it. Callbacks must not be empty, since
    // calling an empty std::function throws.
    const auto addButton = [&](const QString &name, const QString &label, const std::function<void()> &run) {
        QPushButton *button = meliButton(name, label, card, QStringLiteral("text"));
        markCardAction(button);
        QObject::connect(button, &QPushButton::clicked, card, run);
        buttons->addWidget(button);
    };
    // The two sets exclude each other: an existing shipment can be labelled and updated, and
    // creating one is offered only while there is none.
    if (shipment) {
        addButton(QStringLiteral("meliOrderLabel"), QStringLiteral("Etiqueta"), actions.showLabel);
        addButton(QStringLiteral("meliOrderUpdateStatus"), QStringLiteral("Actualizar estado"),
                  actions.updateStatus);
    } else {
        addButton(QStringLiteral("meliOrderCreateShipment"), QStringLiteral("Crear envío"),
                  actions.createShipment);
    }
    layout->addLayout(buttons);
    return card;
}
