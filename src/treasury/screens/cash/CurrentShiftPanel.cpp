/*
 * Builds the page of the open cash session: a header with who opened it, the totals, the receipts
 * of the shift and the form that closes it. The cards are built once in the constructor and hold
 * no figures of their own. setSession() stores the session and showFigures() fills the tiles and
 * the notice, again whenever the shift totals holder changes. The expected cash worked out there
 * is kept in the panel and handed to the movement dialog. Closing is delegated to closeCash(),
 * which does its own checks and reads its own expected figure.
 */
#include "CurrentShiftPanel.h"

#include "CashMovementDialog.h"
#include "CashPermissionNotice.h"
#include "CashScreenKit.h"
#include "CloseCashFlow.h"
#include "ShiftQueryDialogs.h"
#include "ShiftReceiptsList.h"
#include "SummaryTile.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftTotalsMap.h"
#include "treasury/screens/receipts/InvoiceReceiptDialog.h"
#include "treasury/screens/receipts/ReceiptDetailFlow.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/FlowLayout.h"
#include "ui/GuideKeys.h"
#include "ui/TakenAmountHint.h"
#include "ui/ThemeStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace drawerpalette;

QFrame *card(const QString &name, const QColor &tint, QWidget *parent)
{
    return tintedBox(name, tint, parent);
}

QLabel *heading(const QString &text, const QString &name, QWidget *parent)
{
    return cashLabel(text, name, parent, QStringLiteral("font-weight: bold; font-size: 12px; border: none;"));
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setProperty("divider", true);
    line->setFixedHeight(1);
    return line;
}

// Day and month not padded, the time padded: "5/3/2025 09:07".
QString openingText(const DateTime &at)
{
    return unpaddedDateText(at) + QLatin1Char(' ') + timeText(at);
}

} // namespace

// The session texts stay empty until setSession() is called. The cards must exist before
// showFigures() can run, since it writes to tiles and a notice created by summaryCard() and
// closeCard().
CurrentShiftPanel::CurrentShiftPanel(const CashScreenContext &context, QWidget *parent)
    : QScrollArea(parent), m_context(context)
{
    setObjectName(QStringLiteral("currentShiftPanel"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("currentShiftPage"));
    auto *content = new QWidget(page);
    content->setMaximumWidth(750);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 24);
    layout->setSpacing(16);
    layout->addWidget(headerCard());
    layout->addWidget(summaryCard());
    layout->addWidget(divider(content));
    auto *receiptsHeading = new QHBoxLayout;
    auto *receiptIcon = new IconView(IconKind::Receipt, 20, IconTone::Primary, content);
    receiptsHeading->addWidget(receiptIcon);
    receiptsHeading->addWidget(cashLabel(QStringLiteral("Tickets y Comprobantes Emitidos en el Turno"),
                                         QStringLiteral("receiptsHeading"), content,
                                         QStringLiteral("font-weight: bold; font-size: 15px;")),
                               1);
    layout->addLayout(receiptsHeading);
    // The permission is passed as a function and so looked up whenever the list calls it, not
    // fixed once while the panel is built. The lambda holds its own copy of the context.
    m_receipts = new ShiftReceiptsList(
        context.treasury.shiftSales(), [ctx = m_context] { return ctx.hasPermission(QStringLiteral("billing.arca")); },
        content);
    connect(m_receipts, &ShiftReceiptsList::invoiceRequested, this,
            [this](const Sale &sale) { openInvoiceReceiptDialog(this, m_context, sale); });
    connect(m_receipts, &ShiftReceiptsList::detailRequested, this,
            [this](const Sale &sale) { openReceiptDetail(this, m_context, sale); });
    layout->addWidget(m_receipts);
    layout->addWidget(divider(content));
    layout->addWidget(closeCard());
    layout->addStretch();
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addStretch(1);
    // The content fills a narrow page; on a wide one it stops at 750 and the equal stretches on
    // both sides keep it centred.
    pageLayout->addWidget(content, 100);
    pageLayout->addStretch(1);
    setWidget(page);
    // Connected last, once every widget that showFigures() touches has been created.
    connect(&context.treasury.shiftTotals(), &StateHolderBase::changed, this, &CurrentShiftPanel::showFigures);
}

// Lays the session texts and the buttons in a grid, side by side at first. placeHeaderButtons()
// later moves the buttons between cells, which is why the grid and the button box are kept as
// members.
QWidget *CurrentShiftPanel::headerCard()
{
    m_header = card(QStringLiteral("shiftHeaderCard"), kGreen800, this);
    auto *check = new IconView(IconKind::TaskDone, 40, IconTone::Success, m_header);
    check->setColor(kGreen800);
    m_openedBy = cashLabel(QString(), QStringLiteral("shiftOpenedBy"), m_header,
                           QStringLiteral("font-weight: bold; font-size: 16px; border: none;"));
    m_openedAt = cashLabel(QString(), QStringLiteral("shiftOpenedAt"), m_header, QStringLiteral("border: none;"));
    auto *lines = new QVBoxLayout;
    lines->addWidget(m_openedBy);
    lines->addWidget(m_openedAt);
    auto *who = new QHBoxLayout;
    who->addWidget(check);
    who->addLayout(lines, 1);

    // Both buttons sit in one widget so that they move together as a single grid item.
    m_headerButtons = new QWidget(m_header);
    m_headerButtons->setObjectName(QStringLiteral("shiftHeaderButtons"));
    QPushButton *movement = coloredButton(QStringLiteral("Retiro / Gasto"), QStringLiteral("shiftMovementButton"),
                                          kRed700, m_headerButtons);
    movement->setProperty("guideKey", GuideKeys::cashMovement);
    movement->setProperty("guideText", QStringLiteral("Acá registrás retiros de dinero (al dueño, al banco) y gastos "
                                                      "pagados con el efectivo de la gaveta."));
    connect(movement, &QPushButton::clicked, this, &CurrentShiftPanel::registerMovement);
    auto *refresh = new QToolButton(m_headerButtons);
    refresh->setObjectName(QStringLiteral("shiftRefreshButton"));
    refresh->setIcon(coloredIcon(IconKind::Sync, kGreen800));
    refresh->setToolTip(QStringLiteral("Actualizar Datos del Día"));
    connect(refresh, &QToolButton::clicked, this, [this] { refreshCashViews(m_context.treasury); });
    auto *buttons = new QHBoxLayout(m_headerButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(movement);
    buttons->addWidget(refresh);

    m_headerGrid = new QGridLayout(m_header);
    m_headerGrid->setContentsMargins(16, 14, 16, 14);
    m_headerGrid->addLayout(who, 0, 0);
    m_headerGrid->addWidget(m_headerButtons, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The buttons must react to the width of this card, not to that of the scroll area, so its own
    // resize events are watched. The filter goes on after the grid is set, because handling a
    // resize uses it.
    m_header->installEventFilter(this);
    return m_header;
}

// Creates the tiles without amounts and files them in m_tiles under the keys of the totals map, so
// showFigures() can fill them in one loop. The float and expected cash tiles are kept apart
// because they take their amounts from other sources.
QWidget *CurrentShiftPanel::summaryCard()
{
    QFrame *summary = card(QStringLiteral("shiftSummaryCard"), kIndigo700, this);
    auto *layout = new QVBoxLayout(summary);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    auto *title = new QHBoxLayout;
    title->addWidget(new IconView(IconKind::Insights, 22, IconTone::Primary, summary));
    title->addWidget(cashLabel(QStringLiteral("Resumen Concreto y Auditoría del Turno"), QStringLiteral("summaryTitle"),
                               summary, QStringLiteral("font-weight: bold; font-size: 15px; border: none;")),
                     1);
    layout->addLayout(title);

    auto *headlines = new FlowLayout(nullptr, 10);
    m_floatTile = new SummaryTile(QStringLiteral("tileFloat"), QStringLiteral("Fondo Inicial"), IconKind::Wallet,
                                  kGrey700, SummaryTile::Look::Headline, summary);
    auto *sales = new SummaryTile(QStringLiteral("tileTotalSales"), QStringLiteral("Total Facturado Hoy"),
                                  IconKind::Receipt, kIndigo700, SummaryTile::Look::FilledIndigo, summary);
    // Though it stands among the headlines, this tile is filled from the totals like the payment
    // methods, so it joins the keyed ones.
    m_tiles[kShiftTotalSales] = sales;
    m_expectedTile = new SummaryTile(QStringLiteral("tileExpectedCash"), QStringLiteral("Dinero Esperado en Gaveta"),
                                     IconKind::PointOfSale, kGreen800, SummaryTile::Look::FilledGreen, summary);
    headlines->addWidget(m_floatTile);
    headlines->addWidget(sales);
    headlines->addWidget(m_expectedTile);
    layout->addLayout(headlines);

    // looks: each figure's tile name and colour, in the figures' order.
    const auto methodRow = [&](const QString &headingText, const QString &name,
                               const QList<ShiftFigure> &figures,
                               const QList<std::pair<QString, QColor>> &looks) {
        layout->addWidget(divider(summary));
        layout->addWidget(heading(headingText, name, summary));
        auto *row = new FlowLayout(nullptr, 10);
        for (qsizetype i = 0; i < figures.size(); ++i) {
            // Looks are paired with figures by position, so the list needs at least as many
            // entries as there are figures; at() does not accept an index past the end. A figure
            // added in the middle of a list needs its look at the same place, or the names and
            // colours after it move to other tiles.
            const auto &[tileName, color] = looks.at(i);
            auto *tile = new SummaryTile(tileName, figures.at(i).label, IconKind::Wallet, color,
                                         SummaryTile::Look::Method, summary);
            // The same key later fetches the amount, so a figure listed here needs no further code
            // to be updated.
            m_tiles[figures.at(i).key] = tile;
            row->addWidget(tile);
        }
        layout->addLayout(row);
    };
    // The third income figure, for example, gets index 2 and with it the name "tileDebit" and
    // kBlue700, whatever its label says.
    methodRow(QStringLiteral("INGRESOS POR MEDIO DE PAGO:"), QStringLiteral("incomeHeading"),
              shiftIncomeFigures(),
              {{QStringLiteral("tileCash"), kGreen800},
               {QStringLiteral("tileDebtCollections"), kBlue700},
               {QStringLiteral("tileDebit"), kBlue700},
               {QStringLiteral("tileCredit"), kPurple700},
               {QStringLiteral("tileTransfer"), kTeal700},
               {QStringLiteral("tileCheques"), kIndigo700},
               {QStringLiteral("tileAccount"), kOrange900}});
    methodRow(QStringLiteral("EGRESOS EN EFECTIVO DESDE CAJA:"), QStringLiteral("outflowHeading"),
              shiftOutflowFigures(),
              {{QStringLiteral("tileExpenses"), kRed700},
               {QStringLiteral("tileWithdrawals"), kDeepOrange700},
               {QStringLiteral("tileSupplierPayments"), kBrown600}});

    layout->addWidget(heading(QStringLiteral("CONSULTAS RÁPIDAS DEL TURNO:"), QStringLiteral("queriesHeading"), summary));
    auto *queries = new FlowLayout(nullptr, 8);
    // The action is a template parameter so that each button can pass its own lambda. The panel is
    // the context object of the connection, which ends when the panel is destroyed.
    const auto query = [&](const QString &text, const QString &name, IconKind icon, auto action) {
        QPushButton *button = cashButton(text, name, QStringLiteral("text"), summary);
        button->setIcon(coloredIcon(icon, kIndigo700));
        connect(button, &QPushButton::clicked, this, action);
        queries->addWidget(button);
    };
    query(QStringLiteral("Registrar Retiro / Gasto"), QStringLiteral("queryRegisterMovement"), IconKind::Add,
          [this] { registerMovement(); });
    // The session is read from the member at the click, so the dialog gets the one last given to
    // setSession(). The callback lets the dialog start a new movement through the same path as the
    // buttons here.
    query(QStringLiteral("Ver Gastos y Retiros"), QStringLiteral("queryMovements"), IconKind::Checklist,
          [this] { openShiftDrawerMovements(this, m_context, m_session, [this] { registerMovement(); }); });
    // Cheques and coupons are asked for by the opening time of the session alone, unlike the
    // movements, which take the whole session.
    query(QStringLiteral("Ver Cheques del Turno"), QStringLiteral("queryCheques"), IconKind::Briefcase,
          [this] { openShiftCheques(this, m_context.treasury, m_session.openedAt); });
    query(QStringLiteral("Ver Cupones Tarjeta del Turno"), QStringLiteral("queryCoupons"), IconKind::PriceTag,
          [this] { openShiftCardCoupons(this, m_context.treasury, m_session.openedAt); });
    layout->addLayout(queries);
    return summary;
}

// The form only collects two texts. What counts as a valid amount is decided in closeCash(), after
// the button is pressed.
QWidget *CurrentShiftPanel::closeCard()
{
    QFrame *close = card(QStringLiteral("closeCashCard"), kRed700, this);
    auto *layout = new QVBoxLayout(close);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    auto *title = new QHBoxLayout;
    auto *lock = new IconView(IconKind::Lock, 22, IconTone::Error, close);
    lock->setColor(kRed700);
    title->addWidget(lock);
    title->addWidget(cashLabel(QStringLiteral("CIERRE DE CAJA"), QStringLiteral("closeHeading"), close,
                               QStringLiteral("font-weight: bold; font-size: 15px; border: none;")),
                     1);
    layout->addLayout(title);
    // Created empty; showFigures() writes the expected cash into it each time it runs.
    m_closeNotice = noticeLabel(QString(), QStringLiteral("closeExpectedNotice"), close,
                              amberNoticeStyle());
    layout->addWidget(m_closeNotice);
    layout->addWidget(cashLabel(QStringLiteral("Dinero Real Contado en Gaveta (Efectivo Físico)"),
                                QStringLiteral("closeCountedLabel"), close, QStringLiteral("border: none;")));
    m_counted = new QLineEdit(close);
    m_counted->setObjectName(QStringLiteral("closeCounted"));
    m_counted->setPlaceholderText(QStringLiteral("$ "));
    // A hint for on-screen keyboards, not a validator: other text can still be typed and reaches
    // closeCash() as it is.
    m_counted->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    layout->addWidget(m_counted);
    layout->addWidget(new TakenAmountHint(m_counted, close));
    layout->addWidget(cashLabel(QStringLiteral("Observaciones / Motivo de diferencia (Opcional)"),
                                QStringLiteral("closeNotesLabel"), close, QStringLiteral("border: none;")));
    m_notes = new QLineEdit(close);
    m_notes->setObjectName(QStringLiteral("closeNotes"));
    m_notes->setPlaceholderText(QStringLiteral("Ej: Faltan $100 por gasto no registrado"));
    layout->addWidget(m_notes);
    QPushButton *button = coloredButton(QStringLiteral("CERRAR CAJA Y CALCULAR DIFERENCIA"),
                                        QStringLiteral("closeCashButton"), kRed700, close);
    button->setIcon(coloredIcon(IconKind::PointOfSale, Qt::white));
    button->setMinimumHeight(50);
    button->setProperty("guideKey", GuideKeys::cashClose);
    button->setProperty("guideText", QStringLiteral("Al final del turno, contá el efectivo real de la gaveta y cerrá "
                                                    "la caja: el sistema calcula la diferencia (sobrante o faltante)."));
    connect(button, &QPushButton::clicked, this, &CurrentShiftPanel::closeTheCash);
    layout->addWidget(button);
    return close;
}

// May be called again for another session. Texts already typed in the close form are left as they
// are.
void CurrentShiftPanel::setSession(const CashRegister &session)
{
    m_session = session;
    m_openedBy->setText(QStringLiteral("Caja abierta por ") + session.openedBy);
    m_openedAt->setText(QStringLiteral("Hora de apertura: ") + openingText(session.openedAt));
    // Comes after m_session is stored, because the float, and the expected cash when there are no
    // totals, are read from it. The totals holder may not signal a change for a new session, so
    // the figures are refreshed here.
    showFigures();
}

// Reads the holder once and uses that one result for every tile. With a float of 5000 and totals
// that cannot be read, the float and expected tiles show 5000 and the keyed tiles show 0.
void CurrentShiftPanel::showFigures()
{
    // Stays empty when reading fails, which is how the lines below tell missing totals from totals
    // that are really 0.
    std::optional<ShiftTotalsMap> totals;
    try {
        totals = m_context.treasury.shiftTotals().value();
    } catch (const std::exception &) {
        // Failed totals: the tiles show 0 and the expected cash is the float.
    }
    // Kept as a member because registerMovement() passes it on; the dialog thus works with the
    // same figure the tile shows.
    m_expectedCash = totals ? totals->amount(kShiftExpectedCash) : m_session.initialAmount;
    for (const auto &[key, tile] : m_tiles)
        tile->setAmount(totals ? totals->amount(key) : 0.0);
    m_floatTile->setAmount(m_session.initialAmount);
    m_expectedTile->setAmount(m_expectedCash);
    // The formula is fixed text that explains the figure. The amount is not added up here but
    // taken from the value above, so a change in how the totals are computed means changing this
    // text too.
    m_closeNotice->setText(
        QStringLiteral("Efectivo esperado en gaveta: ") + moneyText(m_expectedCash)
        + QStringLiteral(
            "\n(Fondo Inicial + Ventas Efectivo + Cobro Deudas - Gastos Caja - Retiros "
            "- Pagos Prov.)"));
}

bool CurrentShiftPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: the base class decides the return value, so the card still
    // receives its resize and lays itself out.
    if (watched == m_header && event->type() == QEvent::Resize)
        placeHeaderButtons();
    return QScrollArea::eventFilter(watched, event);
}

// Below 450 the buttons go under the texts, to row 1, column 0, aligned left; from 450 on they
// stand beside them in row 0, column 1, aligned right. A width of 449 is narrow, 450 is not.
void CurrentShiftPanel::placeHeaderButtons()
{
    const bool narrow = m_header->width() < 450;
    const int row = narrow ? 1 : 0;
    const int column = narrow ? 0 : 1;
    int currentRow = 0, currentColumn = 0, rowSpan = 0, columnSpan = 0;
    m_headerGrid->getItemPosition(m_headerGrid->indexOf(m_headerButtons), &currentRow, &currentColumn, &rowSpan,
                                  &columnSpan);
    // Most resizes do not cross the limit. Stopping here avoids taking the item out and putting it
    // back, which would invalidate the layout on every resize.
    if (currentRow == row && currentColumn == column)
        return;
    // Removes just the layout item; the widget remains a child of the card. Without this step the
    // grid would hold the buttons at their old cell too.
    m_headerGrid->removeWidget(m_headerButtons);
    m_headerGrid->addWidget(m_headerButtons, row, column,
                            narrow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
}

// The single way into the movement dialog, shared by the header button, the quick query and the
// movements list, so all three pass the same session and expected cash.
void CurrentShiftPanel::registerMovement()
{
    openDrawerMovementDialog(this, m_context, m_session, m_expectedCash);
}

void CurrentShiftPanel::closeTheCash()
{
    // The call returns once the dialogs are done. The fields are cleared only after a real close:
    // a refused amount, a cancel or a failure keeps what was typed, so the user can correct it or
    // try again.
    if (closeCash(this, m_context, m_counted->text(), m_notes->text()) == CloseCashOutcome::Closed) {
        m_counted->clear();
        m_notes->clear();
    }
}
