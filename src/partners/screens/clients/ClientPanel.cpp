/*
 * Builds the client's side of the profile once, in the constructor, and has no way to update it: a
 * changed client needs a new panel. The balance decides the tone, the status text, the figure
 * shown and whether a payment button exists at all. The wide and the compact form share the
 * helpers for the avatar, the contact lines and the button, and give the parts they have in common
 * the same object names. Nothing is paid here: a click only runs the callback handed to the
 * constructor.
 */
#include "ClientPanel.h"

#include "partners/AddressSearchService.h"
#include "partners/clients/ClientBalance.h"

#include "data/Money.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/Icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace drawerpalette;

// Makes an absent field and an empty one look the same, so callers need a single test for both.
QString shownText(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

// The corner radius is half the side, which turns the square frame into a circle: radius 40 gives
// an 80 px frame with 40 px corners. The icon is given the same number.
QWidget *avatar(int radius, QWidget *parent)
{
    auto *circle = new QFrame(parent);
    circle->setObjectName(QStringLiteral("clientAvatar"));
    circle->setFixedSize(2 * radius, 2 * radius);
    // Selecting by object name confines the tint and the rounding to this frame, so the icon
    // inside does not take them on.
    circle->setStyleSheet(
        QStringLiteral(
            "QFrame#clientAvatar { background: rgba(25, 118, 210, 40); border-radius: %1px; }")
            .arg(radius));
    auto *layout = new QVBoxLayout(circle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new IconView(IconKind::Person, radius, IconTone::Primary, circle), 0,
                      Qt::AlignCenter);
    return circle;
}

// Returns a layout without a parent, so the caller has to add it to another layout. The label and
// the button are created with the parent widget as their owner.
QHBoxLayout *addressRow(const QString &address, bool compact, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(
        cashLabel(QStringLiteral("Dir: ") + address, QStringLiteral("profileAddress"), parent), 1);
    auto *map = new QToolButton(parent);
    map->setObjectName(QStringLiteral("openAddressInMaps"));
    map->setIcon(themedIcon(IconKind::Map, IconTone::Primary));
    map->setIconSize(compact ? QSize(16, 16) : QSize(22, 22));
    map->setAutoRaise(true);
    if (!compact)
        map->setToolTip(QStringLiteral("Ver en Google Maps"));
    // The address is captured by value because the click comes after this call has returned and
    // its reference may be gone.
    QObject::connect(map, &QToolButton::clicked, map, [address] { verifyAddressInMaps(address); });
    row->addWidget(map);
    return row;
}

// "Tel: ", "Dir: " with the map button and the tinted "Zona: ", each only when not empty.
void addContact(QVBoxLayout *layout, const Client &client, bool compact, QWidget *parent)
{
    // A non-empty text proves that the optional holds a value, which makes the dereference in the
    // guarded statement valid. The address and the zone rely on the same test.
    if (!shownText(client.phone).isEmpty())
        layout->addWidget(cashLabel(QStringLiteral("Tel: ") + *client.phone,
                                    QStringLiteral("profilePhone"), parent));
    if (!shownText(client.address).isEmpty())
        layout->addLayout(addressRow(*client.address, compact, parent));
    if (!shownText(client.zone).isEmpty()) {
        auto *zone = cashLabel(
            QStringLiteral("Zona: ") + *client.zone, QStringLiteral("profileZone"), parent,
            QStringLiteral("background: rgba(255, 143, 0, 38); color: #E65100; border-radius: 6px;"
                           " padding: 2px 8px; font-size: 11px;"));
        layout->addWidget(zone, 0, Qt::AlignLeft);
    }
}

// The click handler keeps its own copy of payDebt, which must hold a callable: calling an empty
// std::function throws std::bad_function_call.
QPushButton *payButton(const QString &text, const std::function<void()> &payDebt, QWidget *parent)
{
    auto *pay = new QPushButton(themedIcon(IconKind::Wallet, IconTone::OnPrimary), text, parent);
    pay->setObjectName(QStringLiteral("payDebt"));
    pay->setStyleSheet(
        QStringLiteral("QPushButton { background: #D32F2F; color: white; border: none;"
                       " border-radius: 10px; padding: 10px 16px; font-weight: bold; }"));
    QObject::connect(pay, &QPushButton::clicked, pay, [payDebt] { payDebt(); });
    return pay;
}

} // namespace

ClientPanel::ClientPanel(const Client &client, bool compact, std::function<void()> payDebt,
                         QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientPanel"));
    setProperty("compact", compact);
    // Strictly above zero, so a balance of 0 is not a debt: it gets the green tone and no payment
    // button.
    const bool owes = client.balance > 0;
    const bool credit = hasAccountCredit(client);
    const QColor tone = owes ? kRed700 : kGreen800;
    const QString toneCss = tone.name();
    auto *layout = new QVBoxLayout(this);
    // Under a credit the sign is turned round, because the status text already says in whose
    // favour the money is: a credit balance of -500 is shown as 500 beneath "Saldo a favor".
    const QString balance = credit ? moneyText(-client.balance) : moneyText(client.balance);

    // The wide form is finished inside this branch, which returns; the statements after it build
    // the compact form only.
    if (!compact) {
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(10);
        layout->addWidget(avatar(40, this), 0, Qt::AlignHCenter);
        layout->addWidget(cashLabel(client.name, QStringLiteral("profileName"), this,
                                    QStringLiteral("font-size: 24px; font-weight: bold;")));
        layout->addWidget(
            cashLabel(client.accountType + QStringLiteral(" | ") + client.defaultInvoiceType,
                      QStringLiteral("profileKinds"), this));
        layout->addWidget(cashLabel(QStringLiteral("DNI/CUIT: ") + client.documentNumber,
                                    QStringLiteral("profileDocument"), this));
        addContact(layout, client, false, this);
        layout->addSpacing(12);
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        layout->addWidget(line);
        layout->addWidget(cashLabel(QStringLiteral("Estado de Cuenta"),
                                    QStringLiteral("accountHeading"), this,
                                    QStringLiteral("font-size: 18px; font-weight: bold;")));
        QFrame *card = tintedBox(QStringLiteral("accountCard"), tone, this);
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(16, 14, 16, 14);
        // Debt is tested before credit, and what is neither counts as settled: a balance of 1500
        // reads "Saldo Deudor:" in red, a settled one "Al día" in green.
        cardLayout->addWidget(
            cashLabel(owes     ? QStringLiteral("Saldo Deudor:")
                      : credit ? QStringLiteral("Saldo a favor")
                               : QStringLiteral("Al día"),
                      QStringLiteral("accountStatus"), card,
                      QStringLiteral("color: %1; font-weight: bold;").arg(toneCss)));
        cardLayout->addWidget(cashLabel(
            balance, QStringLiteral("accountBalance"), card,
            QStringLiteral("color: %1; font-size: 32px; font-weight: bold;").arg(toneCss)));
        if (owes)
            cardLayout->addWidget(payButton(QStringLiteral("SALDAR DEUDA"), payDebt, card));
        layout->addWidget(card);
        // Takes up the spare height, so the content stays at the top of a tall column.
        layout->addStretch();
        return;
    }

    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(avatar(26, this), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    QLabel *name = cashLabel(client.name, QStringLiteral("profileName"), this,
                             QStringLiteral("font-size: 18px; font-weight: bold;"));
    // Limits a long wrapped name to about two lines, so it cannot push the rest of the row down:
    // with a line spacing of 22 px the limit is 48 px.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 4);
    column->addWidget(name);
    column->addWidget(
        cashLabel(client.accountType + QStringLiteral(" | DNI: ") + client.documentNumber,
                  QStringLiteral("profileKinds"), this, QStringLiteral("font-size: 12px;")));
    addContact(column, client, true, this);
    row->addLayout(column, 1);
    layout->addLayout(row);
    QFrame *box = tintedBox(QStringLiteral("accountCard"), tone, this);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(14, 10, 14, 10);
    auto *figures = new QVBoxLayout;
    figures->setSpacing(2);
    figures->addWidget(
        cashLabel(owes     ? QStringLiteral("Saldo Deudor:")
                  : credit ? QStringLiteral("Saldo a favor")
                           : QStringLiteral("Cuenta al día"),
                  QStringLiteral("accountStatus"), box,
                  QStringLiteral("color: %1; font-size: 12px; font-weight: bold;").arg(toneCss)));
    figures->addWidget(
        cashLabel(balance, QStringLiteral("accountBalance"), box,
                  QStringLiteral("color: %1; font-size: 20px; font-weight: bold;").arg(toneCss)));
    // The stretch hands the spare width to the figures, which keeps the payment button at the
    // right edge.
    boxLayout->addLayout(figures, 1);
    if (owes)
        boxLayout->addWidget(payButton(QStringLiteral("PAGAR"), payDebt, box), 0, Qt::AlignVCenter);
    layout->addWidget(box);
}
