/*
 * Reads the shift's card coupons, cheques or drawer movements from the database and lists them in
 * a modal dialog. The three open functions share one pattern: query first, give up without a
 * screen, add a row per record or the empty text, finish the rows, then run the dialog. The
 * movements dialog adds a summary, a deletion per row and a button for a new movement; its result
 * and one local flag tell the caller's code what to do after it closes. The lists are snapshots
 * and are not reloaded while open.
 */
#include "ShiftQueryDialogs.h"

#include "CashPermissionNotice.h"
#include "CashScreenKit.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftTotalsRules.h"

#include "app/TextFormat.h"
#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/Money.h"
#include "data/OperatingExpenseQueries.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using namespace drawerpalette;

// A list dialog: the title with its icon, the rows (or the empty text) in a scroll, a
// "Cerrar" button, and room for more actions before it.
class QueryDialog final : public QDialog
{
public:
    // The name is also the prefix of the child object names: "shiftCouponsDialog" gives
    // "shiftCouponsDialogTitle" and "shiftCouponsDialogClose". The rows and actions layouts exist
    // from the initializer list on and are placed into the dialog here.
    QueryDialog(const QString &name, IconKind icon, const QColor &color, const QString &title, int preferredWidth,
                QWidget *parent)
        : QDialog(parent), m_rows(new QVBoxLayout), m_actions(new QHBoxLayout)
    {
        setObjectName(name);
        setWindowTitle(title);
        setModal(true);
        auto *iconView = new IconView(icon, 24, IconTone::Primary, this);
        iconView->setColor(color);
        auto *header = new QHBoxLayout;
        header->addWidget(iconView);
        header->addWidget(cashLabel(title, name + QStringLiteral("Title"), this,
                                    QStringLiteral("font-weight: bold; font-size: 16px;")),
                          1);
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(22, 20, 22, 16);
        m_layout->setSpacing(12);
        m_layout->addLayout(header);
        // The rows live in a widget of their own because a scroll area scrolls a single widget;
        // setWidget() takes ownership of it, and rowsParent() hands it out as the parent for row
        // contents.
        auto *rowsWidget = new QWidget;
        m_rows->setParent(nullptr);
        rowsWidget->setLayout(m_rows);
        m_rows->setContentsMargins(0, 0, 0, 0);
        m_rows->setSpacing(6);
        m_scroll = new QScrollArea(this);
        // Lets the rows widget follow the viewport's width and fill its spare height, which the
        // stretch added by finishRows() relies on.
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidget(rowsWidget);
        m_layout->addWidget(m_scroll, 1);
        m_actions->addStretch();
        m_layout->addLayout(m_actions);
        QPushButton *close = cashButton(QStringLiteral("Cerrar"), name + QStringLiteral("Close"),
                                        QStringLiteral("text"), this);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        // Kept aside rather than placed now, so that finishRows() can put it after whatever
        // actions the caller adds.
        m_closeButton = close;
        // The width is worked out from the parent, so without one the dialog keeps its natural
        // size.
        if (parent)
            setFixedWidth(int(dialogWidth(parent, preferredWidth)));
    }

    QVBoxLayout *layout() const { return m_layout; }
    QWidget *rowsParent() const { return m_scroll->widget(); }
    void setListHeight(int height) { m_scroll->setMaximumHeight(height); }

    // A divider goes in before every row but the first, so three rows make five layout items and
    // no line hangs at either end. The row's layout is adopted by the rows layout.
    void addRow(QLayout *row)
    {
        if (m_rows->count() > 0) {
            auto *line = new QFrame(rowsParent());
            line->setProperty("divider", true);
            line->setFixedHeight(1);
            m_rows->addWidget(line);
        }
        m_rows->addLayout(row);
    }
    // Meant for a list without rows: it adds no divider and names the label after the dialog, so
    // the object name must be set by then, as the constructor does.
    void showEmpty(const QString &text)
    {
        QLabel *empty = cashLabel(text, objectName() + QStringLiteral("Empty"), rowsParent(),
                                  QStringLiteral("color: grey;"));
        empty->setAlignment(Qt::AlignCenter);
        m_rows->addWidget(empty);
    }
    // Call once, after the last addRow(), showEmpty() and addAction(). The stretch keeps a short
    // list at the top, and the close button ends up rightmost; an action added later would land
    // after it.
    void finishRows()
    {
        m_rows->addStretch();
        m_actions->addWidget(m_closeButton);
    }
    // Actions appear from left to right in the order they are added, behind the leading stretch
    // that pushes them to the right.
    void addAction(QPushButton *button) { m_actions->addWidget(button); }

private:
    QVBoxLayout *m_layout = nullptr;
    QVBoxLayout *m_rows;
    QHBoxLayout *m_actions;
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_closeButton = nullptr;
};

// Draws a white icon on a filled disc. The 18 px icon starts at 9 because (36 - 18) / 2 = 9
// centres it in the 36 px disc.
QLabel *avatar(IconKind icon, const QColor &fill, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(36, 36);
    QPixmap pixmap(36, 36);
    // A new pixmap has undefined contents, so the corners outside the disc must be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, 36, 36));
    paintIcon(painter, QRectF(9, 9, 18, 18), icon, Qt::white);
    // Painting must end before the pixmap is handed to the label, since the painter is still
    // active on it until then.
    painter.end();
    label->setPixmap(pixmap);
    return label;
}

// The returned layout has no parent: the caller must add it to another layout, which then owns it.
// The widgets need not share a type, so it serves both text pairs and amount pairs.
QVBoxLayout *twoLines(QWidget *title, QWidget *subtitle)
{
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(title);
    lines->addWidget(subtitle);
    return lines;
}

} // namespace

// Lists the coupons newest first, with the count in the title taken from the same list as the
// rows, so the two agree.
void openShiftCardCoupons(QWidget *screen, TreasuryState &state, DateTime openedAt)
{
    const QList<CardTransaction> coupons = sortCardTransactionsByDateDesc(
                                               filterCardTransactionsAfter(cardTransactionCollection(state.database()).query(), openedAt))
                                               .all();
    // The query has already run by now, so a database failure surfaces even when there is no
    // screen to open over.
    if (!screen)
        return;
    ModalDialog<QueryDialog> dialog(QStringLiteral("shiftCouponsDialog"), IconKind::Wallet, kTeal700,
                                    QStringLiteral("Cupones de Tarjeta del Turno (%1)").arg(coupons.size()), 500,
                                    screen);
    QWidget *parent = dialog->rowsParent();
    for (const CardTransaction &coupon : coupons) {
        auto *row = new QHBoxLayout;
        // Only the exact text "Débito", accent included, gets the blue disc; any other card type
        // gets the purple one.
        row->addWidget(avatar(IconKind::Wallet, coupon.cardType == QStringLiteral("Débito") ? kBlue700 : kPurple700,
                              parent));
        // A coupon of 3 instalments ends its title in "(3c)". The authorization code and the
        // terminal are optional and fall back to "S/N" and "POS".
        row->addLayout(twoLines(
                           cashLabel(coupon.cardBrand + QLatin1Char(' ') + coupon.cardType + QStringLiteral(" (")
                                         + QString::number(coupon.installments) + QStringLiteral("c)"),
                                     QStringLiteral("couponTitle"), parent, QStringLiteral("font-weight: bold;")),
                           cashLabel(QStringLiteral("Cupón: ") + coupon.authorizationCode.value_or(QStringLiteral("S/N"))
                                         + QStringLiteral(" | Terminal: ")
                                         + coupon.terminalName.value_or(QStringLiteral("POS")),
                                     QStringLiteral("couponSubtitle"), parent)),
                       1);
        QLabel *gross = cashLabel(QStringLiteral("Bruto: ") + moneyText(coupon.grossAmount),
                                  QStringLiteral("couponGross"), parent, QStringLiteral("font-weight: bold; font-size: 13px;"));
        QLabel *net = cashLabel(QStringLiteral("Neto: ") + moneyText(coupon.netAmount), QStringLiteral("couponNet"),
                                parent, QStringLiteral("color: %1; font-size: 11px;").arg(kTeal700.name()));
        gross->setAlignment(Qt::AlignRight);
        net->setAlignment(Qt::AlignRight);
        row->addLayout(twoLines(gross, net));
        dialog->addRow(row);
    }
    if (coupons.isEmpty())
        dialog->showEmpty(QStringLiteral("No hay cobros con tarjeta en este turno."));
    dialog->finishRows();
    dialog.exec();
}

// Two dates are at work: the issue date decides which cheques belong to the shift, while the
// payment date orders them and is the one shown as "Vto".
void openShiftCheques(QWidget *screen, TreasuryState &state, DateTime openedAt)
{
    const QList<CheckRecord> cheques
        = sortChecksByPaymentDate(filterChecksIssuedAfter(checkRecordCollection(state.database()).query(), openedAt))
              .all();
    if (!screen)
        return;
    ModalDialog<QueryDialog> dialog(QStringLiteral("shiftChequesDialog"), IconKind::Briefcase, kIndigo700,
                                    QStringLiteral("Cheques Ingresados Hoy (%1)").arg(cheques.size()), 500, screen);
    QWidget *parent = dialog->rowsParent();
    for (const CheckRecord &cheque : cheques) {
        auto *row = new QHBoxLayout;
        row->addWidget(avatar(IconKind::Briefcase, kIndigo700, parent));
        row->addLayout(twoLines(cashLabel(cheque.bank + QStringLiteral(" - N° ") + cheque.checkNumber,
                                          QStringLiteral("chequeTitle"), parent, QStringLiteral("font-weight: bold;")),
                                cashLabel(QStringLiteral("Emisor: ") + cheque.issuerName + QStringLiteral(" | Vto: ")
                                              + unpaddedDateText(cheque.paymentDate),
                                          QStringLiteral("chequeSubtitle"), parent)),
                       1);
        auto *amounts = new QVBoxLayout;
        QLabel *amount = cashLabel(moneyText(cheque.amount), QStringLiteral("chequeAmount"), parent,
                                   QStringLiteral("font-weight: bold; font-size: 14px;"));
        amount->setAlignment(Qt::AlignRight);
        amounts->addWidget(amount);
        // The net line appears only for a cheque with a positive tax; a missing tax counts as 0. A
        // stored net wins, otherwise it is derived: an amount of 1000 with a tax of 12 shows 988.
        // Dereferencing the tax is sound here because the condition has just found a value in it.
        if (cheque.taxAmount.value_or(0) > 0) {
            QLabel *net = cashLabel(QStringLiteral("Neto: ")
                                        + moneyText(cheque.netAmount.value_or(cheque.amount - *cheque.taxAmount)),
                                    QStringLiteral("chequeNet"), parent,
                                    QStringLiteral("color: %1; font-size: 11px;").arg(kGreen800.name()));
            net->setAlignment(Qt::AlignRight);
            amounts->addWidget(net);
        }
        row->addLayout(amounts);
        dialog->addRow(row);
    }
    if (cheques.isEmpty())
        dialog->showEmpty(QStringLiteral("No se recibieron cheques en este turno."));
    dialog->finishRows();
    dialog.exec();
}

// The lower bound comes from the session service's window start, not straight from the opening
// time. The query limits by date and sorts; the drawer rule is then applied in memory, which keeps
// the order. An empty result is a valid answer.
QList<OperatingExpense> shiftDrawerMovements(TreasuryState &state, const CashRegister &session)
{
    const DateTime start = state.cashSession().sessionWindowStart(session);
    QList<OperatingExpense> movements;
    for (const OperatingExpense &expense :
         sortExpensesByDateDesc(filterExpensesAfter(operatingExpenseCollection(state.database()).query(), start)).all()) {
        if (expenseCountsAgainstDrawer(expense))
            movements.append(expense);
    }
    return movements;
}

// The dialog ends in one of three ways: accepted after a deletion, rejected with wantsNew set, or
// plainly closed. What follows each is decided after exec() returns, when the list is no longer in
// front.
void openShiftDrawerMovements(QWidget *screen, const CashScreenContext &context, const CashRegister &session,
                              const std::function<void()> &newMovement)
{
    const QList<OperatingExpense> movements = shiftDrawerMovements(context.treasury, session);
    if (!screen)
        return;
    qint64 expenses = 0;
    qint64 withdrawals = 0;
    // Each movement goes to exactly one of the two sums, so they add up to the total. The sums are
    // kept in whole cents because adding many decimal amounts as doubles would let rounding errors
    // build up.
    for (const OperatingExpense &movement : movements)
        (isDrawerWithdrawal(movement.category) ? withdrawals : expenses) += amountCents(movement.amount);

    ModalDialog<QueryDialog> dialog(QStringLiteral("shiftMovementsDialog"), IconKind::ArrowForward, kDeepOrange700,
                                    QStringLiteral("Gastos y Retiros del Turno (%1)").arg(movements.size()), 580,
                                    screen);
    QFrame *summary = tintedBox(QStringLiteral("movementsSummary"), kRed700, dialog.get());
    auto *columns = new QHBoxLayout(summary);
    // Adds one column to the summary, with a vertical line before all but the first. It captures
    // by reference, which is fine because it is called only within this function.
    const auto column = [&](const QString &label, const QString &name, double amount, const QColor &color, bool bold) {
        if (columns->count() > 0) {
            auto *line = new QFrame(summary);
            line->setFrameShape(QFrame::VLine);
            line->setStyleSheet(QStringLiteral("color: %1;").arg(withOpacity(kRed700, 0.3).name(QColor::HexArgb)));
            columns->addWidget(line);
        }
        QLabel *caption = cashLabel(label, name + QStringLiteral("Label"), summary,
                                    bold ? QStringLiteral("font-weight: bold; border: none;")
                                         : QStringLiteral("border: none;"));
        QLabel *value = cashLabel(
            deductionText(amount), name, summary,
            QStringLiteral("font-weight: bold; border: none; color: %1;").arg(color.name()));
        caption->setAlignment(Qt::AlignCenter);
        value->setAlignment(Qt::AlignCenter);
        columns->addLayout(twoLines(caption, value), 1);
    };
    column(QStringLiteral("Gastos Operativos"), QStringLiteral("movementsExpenses"), centsAmount(expenses), kRed700,
           false);
    column(QStringLiteral("Retiros de Dinero"), QStringLiteral("movementsWithdrawals"), centsAmount(withdrawals),
           kDeepOrange700, false);
    // The total is added in cents and converted once: 1500.50 of expenses and 2000.00 of
    // withdrawals are 150050 + 200000 = 350050 cents, that is 3500.50.
    column(QStringLiteral("Total Egresos Caja"), QStringLiteral("movementsTotal"), centsAmount(expenses + withdrawals),
           kBrown600, true);
    // The header sits at index 0, so index 1 puts the summary between it and the scrolling rows,
    // where it stays in view.
    dialog->layout()->insertWidget(1, summary);
    dialog->setListHeight(380);

    // Tells "Nuevo Retiro / Gasto" from "Cerrar", since both reject the dialog. The button's
    // lambda writes it by reference, so it must outlive exec().
    bool wantsNew = false;
    QWidget *parent = dialog->rowsParent();
    QDialog *list = dialog.get();
    for (const OperatingExpense &movement : movements) {
        const bool withdrawal = isDrawerWithdrawal(movement.category);
        const QColor color = withdrawal ? kDeepOrange700 : kRed700;
        auto *row = new QHBoxLayout;
        row->addWidget(avatar(withdrawal ? IconKind::ArrowForward : IconKind::Receipt, color, parent));
        auto *first = new QHBoxLayout;
        first->addWidget(cashLabel(movement.description, QStringLiteral("movementDescription"), parent,
                                   QStringLiteral("font-weight: bold; font-size: 13px;")),
                         1);
        first->addWidget(cashLabel(deductionText(movement.amount), QStringLiteral("movementAmount"),
                                   parent,
                                   QStringLiteral("font-weight: bold; font-size: 14px; color: %1;")
                                       .arg(color.darker(130).name())));
        auto *second = new QHBoxLayout;
        QString detail = movement.category + QLatin1Char(' ');
        // The receipt part is left out when the movement carries no number, leaving the category
        // alone.
        if (movement.receiptNumber)
            detail += QStringLiteral("• Comp: ") + *movement.receiptNumber;
        second->addWidget(cashLabel(detail, QStringLiteral("movementCategory"), parent,
                                    QStringLiteral("font-size: 11px;")),
                          1);
        second->addWidget(cashLabel(timeText(movement.date) + QStringLiteral(" hs"), QStringLiteral("movementTime"),
                                    parent, QStringLiteral("color: grey; font-size: 11px;")));
        auto *lines = new QVBoxLayout;
        lines->addLayout(first);
        lines->addLayout(second);
        row->addLayout(lines, 1);
        auto *remove = new QToolButton(parent);
        // The movement's id makes the name unique, so one row's button can be found among the
        // others.
        remove->setObjectName(QStringLiteral("movementDelete_%1").arg(movement.id));
        remove->setIcon(coloredIcon(IconKind::DeleteForever, kRed700));
        remove->setToolTip(QStringLiteral("Eliminar egreso"));
        // The movement is captured by value because the lambda runs long after this turn of the
        // loop. The context is captured by reference, which holds because exec() blocks this
        // function while the buttons can be clicked.
        QObject::connect(remove, &QToolButton::clicked, list, [list, movement, &context] {
            ModalDialog<ConfirmDialog> confirm(list, QStringLiteral("¿Eliminar egreso?"), QStringLiteral("Cancelar"),
                                               QStringLiteral("Eliminar"));
            confirm->setObjectName(QStringLiteral("deleteMovementConfirm"));
            confirm->addText(QStringLiteral("Se revertirá el egreso de $") + formatFixed(movement.amount)
                             + QStringLiteral(" y el dinero volverá a sumarse al esperado en gaveta."));
            // The short circuit asks for the permission only after a confirmed deletion;
            // cancelling leaves the list open and nothing changed.
            if (!confirm.exec() || !requireCashPermission(list, context.shell))
                return;
            // On failure the list stays open with its rows, and neither the refresh nor the accept
            // below is reached.
            try {
                context.treasury.cashSession().deleteDrawerMovement(movement.id);
            } catch (const std::exception &error) {
                showSnackBar(list, failureText(QStringLiteral("eliminar el egreso"), error), SnackKind::Error);
                return;
            }
            // Refresh only once the deletion has gone through. Accepting then closes the list,
            // whose rows and totals still include the deleted movement, and signals the deletion
            // to the code after exec().
            refreshCashViews(context.treasury);
            list->accept();
        });
        row->addWidget(remove);
        dialog->addRow(row);
    }
    if (movements.isEmpty())
        dialog->showEmpty(QStringLiteral("No hay gastos ni retiros registrados en este turno."));
    QPushButton *add = coloredButton(QStringLiteral("Nuevo Retiro / Gasto"), QStringLiteral("movementsNew"),
                                     kRed700.darker(120), dialog.get());
    add->setIcon(coloredIcon(IconKind::Add, Qt::white));
    QObject::connect(add, &QPushButton::clicked, list, [list, &wantsNew] {
        wantsNew = true;
        list->reject();
    });
    // Must come before finishRows(), so that the new-movement button sits to the left of "Cerrar".
    dialog->addAction(add);
    dialog->finishRows();
    // Only the deletion accepts the dialog, so a true result means a movement was removed.
    // Otherwise the new-movement callback runs if it was asked for and is not empty; a plain close
    // does neither.
    const bool deleted = dialog.exec();
    if (deleted)
        showSnackBar(screen, QStringLiteral("Egreso eliminado. Dinero reintegrado a gaveta."), SnackKind::Error);
    else if (wantsNew && newMovement)
        newMovement();
}
