/*
 * Shows the closed-cash card and turns the typed float into an open session. The button and the
 * Enter key both run the same path: the permission check, the reading of the amount, the opening,
 * then a refresh of the cash views. Beside it, the notice of earlier sales follows the treasury's
 * shift totals through their change signal. Errors land in one label, and a refused or failed
 * attempt leaves the typed amount in place.
 */
#include "OpenCashPanel.h"

#include "CashPermissionNotice.h"
#include "CashScreenKit.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftTotalsMap.h"

#include "data/Money.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/TakenAmountHint.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace drawerpalette;

// The notice, the amount field and the error label start as children of the panel; adding them to
// the card's layout moves them under the card.
OpenCashPanel::OpenCashPanel(const CashScreenContext &context, QWidget *parent)
    : QWidget(parent), m_context(context),
      m_notice(noticeLabel(QString(), QStringLiteral("earlierSalesNotice"), this,
                         amberNoticeStyle())),
      m_amount(new QLineEdit(this)),
      m_error(cashLabel(QString(), QStringLiteral("openCashError"), this,
                        QStringLiteral("color: %1;").arg(kRed700.name())))
{
    setObjectName(QStringLiteral("openCashPanel"));
    QFrame *card = tintedBox(QStringLiteral("openCashCard"), kGrey700, this);
    card->setMaximumWidth(440);
    auto *lock = new IconView(IconKind::Lock, 64, IconTone::Muted, card);
    QLabel *title = cashLabel(QStringLiteral("La caja está cerrada"), QStringLiteral("closedTitle"), card,
                              QStringLiteral("font-weight: bold; font-size: 24px; border: none;"));
    QLabel *line = cashLabel(
        QStringLiteral("Ingresá el monto del \"Fondo de Caja\" (cambio inicial) para comenzar el "
                       "turno."),
        QStringLiteral("closedLine"), card, QStringLiteral("border: none;"));
    title->setAlignment(Qt::AlignCenter);
    line->setAlignment(Qt::AlignCenter);
    m_amount->setObjectName(QStringLiteral("openCashAmount"));
    m_amount->setPlaceholderText(QStringLiteral("$ "));
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Hidden until open() has a message to show.
    m_error->hide();
    QPushButton *open = coloredButton(QStringLiteral("ABRIR CAJA"), QStringLiteral("openCashButton"), kGreen800, card);
    open->setIcon(coloredIcon(IconKind::LockReset, Qt::white));
    open->setMinimumHeight(50);
    open->setProperty("guideKey", GuideKeys::cashOpen);
    open->setProperty("guideText", QStringLiteral("Para empezar a vender, abrí la caja informando con cuánto dinero "
                                                  "inicial abrís la gaveta."));
    connect(open, &QPushButton::clicked, this, &OpenCashPanel::open);
    connect(m_amount, &QLineEdit::returnPressed, this, &OpenCashPanel::open);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(28, 28, 28, 28);
    cardLayout->setSpacing(14);
    cardLayout->addWidget(lock, 0, Qt::AlignHCenter);
    cardLayout->addWidget(title);
    cardLayout->addWidget(line);
    cardLayout->addWidget(m_notice);
    cardLayout->addWidget(cashLabel(QStringLiteral("Monto Inicial"), QStringLiteral("openCashAmountLabel"), card,
                                    QStringLiteral("border: none;")));
    cardLayout->addWidget(m_amount);
    cardLayout->addWidget(new TakenAmountHint(m_amount, card));
    cardLayout->addWidget(m_error);
    cardLayout->addWidget(open);
    auto *row = new QHBoxLayout;
    // The card stops growing at 440 px, so the side stretches share what is left and keep it
    // centred: a row 1040 px wide leaves about 300 px on each side. In a narrow panel the card
    // takes nearly the whole width.
    row->addStretch(1);
    row->addWidget(card, 100);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch(2);
    // The signal reports later changes only, so the direct call below sets the notice for the
    // totals as they stand now.
    connect(&context.treasury.shiftTotals(), &StateHolderBase::changed, this, &OpenCashPanel::showEarlierSales);
    showEarlierSales();
}

void OpenCashPanel::showEarlierSales()
{
    // Only totals that hold data tell of earlier sales: none while they have failed.
    std::optional<ShiftTotalsMap> totals;
    // Reading the holder can throw; the optional then stays empty, which the code below treats as
    // no earlier sales.
    try {
        totals = m_context.treasury.shiftTotals().value();
    } catch (const std::exception &) {
        // Failed totals show no notice.
    }
    // A positive value here proves that totals is engaged, which is what lets the notice text
    // dereference it again for the cash part.
    const double earlier = totals ? totals->amount(kShiftEarlierSales) : 0.0;
    m_notice->setVisible(earlier > 0);
    if (earlier > 0)
        m_notice->setText(QStringLiteral("Hay $") + formatFixed(earlier)
                          + QStringLiteral(" en ventas previas de hoy (en efectivo: $")
                          + formatFixed(totals->amount(kShiftCash))
                          + QStringLiteral("). Al abrir la caja se vincularán automáticamente a este turno."));
}

// Each step returns early on failure, so the session is opened only with permission and a readable
// amount, and the views are refreshed only after it has opened.
void OpenCashPanel::open()
{
    // Clears the message of the previous attempt, so that a retry never shows a stale error.
    m_error->hide();
    if (!requireCashPermission(this, m_context.shell))
        return;
    const std::optional<double> amount = readOpeningFloat(m_amount->text());
    if (!amount) {
        m_error->setText(kInvalidAmountMessage);
        m_error->show();
        return;
    }
    // An exception becomes text in the card instead of leaving the slot, and the amount stays
    // typed for another try.
    try {
        m_context.treasury.cashSession().openCashSession(m_context.userName(QStringLiteral("Cajero")), *amount);
    } catch (const std::exception &error) {
        m_error->setText(failureText(QStringLiteral("abrir la caja"), error));
        m_error->show();
        return;
    }
    // Reached only on success: the float belongs to the session just opened and must not be
    // waiting in the field at the next opening.
    m_amount->clear();
    refreshCashViews(m_context.treasury);
}
