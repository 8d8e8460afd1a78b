/*
 * Shows card payments as a list of cards under four totals and a status filter, and lets the user
 * settle or delete a coupon. Totals and chip counts come from the summary state, while the list is
 * a local copy of the treasury's coupons that showList narrows to the chosen status. A button
 * click reaches act with a row of that narrowed list; after a successful write the coupon holder
 * is invalidated, and the tab, which follows that holder, reloads. Dialogs and writes may outlast
 * the tab, so act holds a guarded pointer to it.
 */
#include "CardCouponsTab.h"

#include "HubCardList.h"
#include "HubWidgets.h"
#include "treasury/TreasuryFigures.h"
#include "treasury/TreasuryState.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/FlowLayout.h"
#include "ui/SnackBar.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QColor kTeal(0x00, 0x89, 0x7B);
const QColor kOrange(0xEF, 0x6C, 0x00);
const QColor kGreen(0x38, 0x8E, 0x3C);
const QColor kBlue(0x19, 0x76, 0xD2);
const QColor kPurple(0x7B, 0x1F, 0xA2);
const QColor kRed(0xD3, 0x2F, 0x2F);
const QColor kGrey(0x61, 0x61, 0x61);

// An exact comparison, accent and capitals included. Any other type is drawn as credit: purple,
// with its instalments.
bool isDebit(const CardTransaction &coupon)
{
    return coupon.cardType == QStringLiteral("Débito");
}

bool isSettled(const CardTransaction &coupon)
{
    return coupon.status == QLatin1String("settled");
}

bool isAnnulled(const CardTransaction &coupon)
{
    return coupon.status == QLatin1String("annulled");
}

// Any status other than settled or annulled gets the pending chip; there is no separate case for
// an unknown one.
HubCardChip statusChip(const CardTransaction &coupon)
{
    if (isSettled(coupon))
        return {QStringLiteral("ACREDITADO EN BANCO"), kGreen, IconKind::Check};
    if (isAnnulled(coupon))
        return {QStringLiteral("ANULADO"), kGrey, IconKind::Close};
    return {QStringLiteral("PENDIENTE DE COBRO"), kTeal, IconKind::Sync};
}

// Builds the card's content from one coupon. The layout width changes only wording here, so the
// cards must be built again when it changes.
HubCard couponCard(const CardTransaction &coupon, bool wide)
{
    HubCard card;
    card.chips = {statusChip(coupon), {couponCardChip(coupon), isDebit(coupon) ? kBlue : kPurple}};
    card.amount = QStringLiteral("Neto Banco: ") + moneyText(amountOrZero(coupon.netAmount));
    card.amountColor = kTeal;
    card.amountNote = QStringLiteral("Bruto: ") + moneyText(amountOrZero(coupon.grossAmount));
    // The substitutes "POS" and "S/N" stand in for absent values; a text that is present but empty
    // stays empty. The client line below is instead left out in both cases.
    card.lines.append(HubCardLine(QStringLiteral("Terminal: ")
                                  + coupon.terminalName.value_or(QStringLiteral("POS"))
                                  + QStringLiteral(" | Cupón/Autoriz: ")
                                  + coupon.authorizationCode.value_or(QStringLiteral("S/N"))));
    card.lines.append({QStringLiteral("Fecha Operación: ") + dateTimeText(coupon.transactionDate),
                       HubCardLine::Look::Muted});
    if (coupon.clientName && !coupon.clientName->isEmpty())
        card.lines.append(HubCardLine(QStringLiteral("Cliente: ") + *coupon.clientName));
    // The minus sign is part of the text, so a commission of 30 at a rate of 3 reads as a
    // deduction, "Comisión (3%): -" and then the amount. Absent figures count as 0.
    card.lines.append(
        {QStringLiteral("Comisión (") + shortestDecimalText(amountOrZero(coupon.commissionRate))
             + QStringLiteral("%): -") + moneyText(amountOrZero(coupon.commissionAmount)),
         HubCardLine::Look::Box, kOrange});
    card.dateText = (wide ? QStringLiteral("Acreditación Est.: ")
                          : QStringLiteral("Acreditación: "))
                    + dateText(coupon.estimatedSettlementDate);
    // Settling is offered while the coupon is neither settled nor annulled. The keys "settle" and
    // "delete" are what act receives when a button is clicked.
    if (!isSettled(coupon) && !isAnnulled(coupon))
        card.buttons.append(
            {QStringLiteral("settle"),
             wide ? QStringLiteral("Acreditar en Banco") : QStringLiteral("Acreditar"),
             IconKind::Check, kTeal});
    card.buttons.append({QStringLiteral("delete"),
                         {},
                         IconKind::DeleteForever,
                         kRed,
                         false,
                         QStringLiteral("Eliminar Registro")});
    return card;
}

} // namespace

// Brand "Visa", type "Crédito" and 3 instalments give "VISA CRÉDITO (3c)"; a debit coupon stops
// after the type. The debit test looks at the stored type, not at the capitals made here.
QString couponCardChip(const CardTransaction &coupon)
{
    const QString card = coupon.cardBrand.toUpper() + QLatin1Char(' ') + coupon.cardType.toUpper();
    if (isDebit(coupon))
        return card;
    return card + QStringLiteral(" (") + QString::number(couponInstallments(coupon))
           + QStringLiteral("c)");
}

// Builds the widgets, applies the width and then follows the coupon holder. Two filter chips start
// without a label, because their texts carry counts that reload fills in. The hub's states are
// held by reference and must outlive the tab.
CardCouponsTab::CardCouponsTab(FinanceHubState &hub, bool wide, QWidget *parent)
    : QWidget(parent),
      m_state(hub.treasury()),
      m_summary(hub.cardCouponSummary()),
      m_chips(new HubFilterChips(QStringLiteral("couponFilter"),
                                 {{QStringLiteral("all"), QStringLiteral("Todos")},
                                  {QStringLiteral("pending"), {}},
                                  {QStringLiteral("settled"), {}}},
                                 QStringLiteral("all"), this)),
      m_empty(hubEmptyLabel(QStringLiteral("No hay operaciones con tarjeta con este filtro"),
                            QStringLiteral("couponsEmpty"), this)),
      m_list(new HubCardList(QStringLiteral("couponsList"), this))
{
    setObjectName(QStringLiteral("cardCouponsTab"));
    auto *figures = new QWidget(this);
    auto *flow = new FlowLayout(figures, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    // The order of this table is a contract with reload, which fills the figures by position: 0
    // pending, 1 commissions, 2 settled, 3 gross. Moving a row here without moving it there would
    // put amounts under the wrong caption.
    const struct
    {
        QString name;
        IconKind icon;
        QString caption;
        QColor color;
    } cards[] = {
        {QStringLiteral("couponPending"), IconKind::Wallet, QStringLiteral("A Cobrar (Pendiente)"),
         kTeal},
        {QStringLiteral("couponCommissions"), IconKind::PriceTag,
         QStringLiteral("Comisiones Retenidas"), kOrange},
        {QStringLiteral("couponSettled"), IconKind::TaskDone, QStringLiteral("Acreditado en Banco"),
         kGreen},
        {QStringLiteral("couponGross"), IconKind::PointOfSale,
         QStringLiteral("Volumen Bruto Total"), kBlue},
    };
    for (const auto &figure : cards) {
        auto *card = new HubFigureCard(figure.name, figure.icon, figure.caption, figure.color,
                                       figures);
        card->setMinimumSize(165, 126);
        flow->addWidget(card);
        m_figures.append(card);
    }
    m_page = hubListArea(QStringLiteral("couponsPage"), m_empty, m_list, this);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->addWidget(figures);
    m_layout->addWidget(m_chips);
    m_layout->addWidget(m_page, 1);
    // The chip's key is stored as it is and later compared with the coupon's status, so the keys
    // other than "all" must equal the status strings.
    connect(m_chips, &HubFilterChips::chosen, this, [this](const QString &key) {
        m_filter = key;
        showList();
    });
    connect(m_list, &HubCardList::buttonClicked, this, &CardCouponsTab::act);
    setWideLayout(wide);
    // Comes last, since reload writes to the figures, the chips and the page.
    followHolders(this, {&m_state.cardTransactions()}, [this] { reload(); });
}

// The list takes the new width before showList, which reads it back to choose the card wording. In
// the constructor this runs with no coupons loaded yet and so leaves the empty notice visible.
void CardCouponsTab::setWideLayout(bool wide)
{
    const int padding = wide ? 16 : 10;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_list->setWideLayout(wide);
    showList();
}

// Refreshes the totals and chip counts from the summary, whatever filter is chosen, then has the
// page present the list.
void CardCouponsTab::reload()
{
    const CardCouponSummary &summary = m_summary.value();
    m_figures.at(0)->setFigures(moneyText(summary.pendingNet),
                                QString::number(summary.pendingCount)
                                    + QStringLiteral(" cupones pendientes"));
    m_figures.at(1)->setFigures(moneyText(summary.commissionsRetained),
                                QStringLiteral("Costo procesador/tarjetas"));
    m_figures.at(2)->setFigures(moneyText(summary.settledNet),
                                QString::number(summary.settledCount)
                                    + QStringLiteral(" cupones cobrados"));
    m_figures.at(3)->setFigures(moneyText(summary.grossVolume),
                                QStringLiteral("Total facturado en tarjeta"));
    m_chips->setLabel(QStringLiteral("pending"), QStringLiteral("Pendientes de Acreditación (")
                                                     + QString::number(summary.pendingCount)
                                                     + QLatin1Char(')'));
    m_chips->setLabel(QStringLiteral("settled"), QStringLiteral("Acreditados en Banco (")
                                                     + QString::number(summary.settledCount)
                                                     + QLatin1Char(')'));
    // The coupons are copied within the page's callback, not before it, so reading them and
    // rebuilding the list happen together when the page runs it.
    m_page->present([this] {
        m_coupons = m_state.cardTransactions().value();
        showList();
    });
}

// Filters the local copy without reading the holder again, so changing the chip or the width costs
// no reload. Annulled coupons appear under "all" alone, as no chip has their status as its key.
void CardCouponsTab::showList()
{
    m_shown.clear();
    for (const CardTransaction &coupon : std::as_const(m_coupons))
        if (m_filter == QLatin1String("all") || coupon.status == m_filter)
            m_shown.append(coupon);
    const bool wide = m_list->wideLayout();
    // The callback looks cards up in m_shown by row, so the two must change together: whoever
    // alters m_shown has to call setCards with the new size. The width is captured by value, which
    // is why a new layout goes through showList as well.
    m_list->cards()->setCards(int(m_shown.size()),
                              [this, wide](int row) { return couponCard(m_shown.at(row), wide); });
    const bool none = m_shown.isEmpty();
    m_empty->setVisible(none);
    m_list->setVisible(!none);
}

// Handles both buttons: "delete" asks first, and any other key is taken as settling, which runs
// without a question.
void CardCouponsTab::act(int row, const QString &button)
{
    // A copy, because a reload during the dialog or the write can rebuild m_shown. value() gives a
    // default coupon for a row out of range.
    const CardTransaction coupon = m_shown.value(row);
    FinanceRepository &repository = m_state.financeRepository();
    QPointer<CardCouponsTab> guard(this);
    if (button == QLatin1String("delete")) {
        // The guard is tested after the dialog closes, since the tab can be destroyed while the
        // question is open.
        if (!confirmHubDeletion(this, QStringLiteral("Eliminar Cupón"),
                                QStringLiteral("¿Deseás eliminar el registro del cupón ")
                                    + coupon.cardBrand + QStringLiteral(" por $")
                                    + formatFixed(amountOrZero(coupon.grossAmount))
                                    + QStringLiteral("?"))
            || !guard)
            return;
        if (runHubWrite(this, QStringLiteral("eliminar el cupón"),
                        [&] { return repository.deleteCardTransaction(coupon.id); }))
            m_state.cardTransactions().invalidate();
        return;
    }
    // Read before the write, so the message at the end matches the layout in which the button was
    // pressed.
    const bool wide = m_list->wideLayout();
    // Three outcomes: empty ends here with nothing invalidated, false means the coupon was not
    // there to settle, true means it was settled.
    const std::optional<bool> settled =
        runHubWrite(this, QStringLiteral("acreditar el cupón"),
                    [&] { return repository.settleCardTransaction(coupon.id); });
    if (!settled || !guard)
        return;
    // Invalidated for false too, so that a coupon that has gone leaves the list. Observers run
    // during this call, hence the second look at the guard before a message is shown.
    m_state.cardTransactions().invalidate();
    if (!guard)
        return;
    if (!*settled)
        showSnackBar(this, QStringLiteral("El cupón ya no existe."), SnackKind::Error);
    else
        showSnackBar(this,
                     wide ? QStringLiteral("¡Cupón marcado como acreditado en cuenta bancaria!")
                          : QStringLiteral("¡Cupón marcado como acreditado!"),
                     SnackKind::Success);
}
