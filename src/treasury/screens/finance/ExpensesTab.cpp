/*
 * Shows the operating expenses as filterable cards and lets the user add or delete one. reload()
 * takes the whole list from TreasuryState into m_expenses and totals it for the header; showList()
 * then copies the entries that pass m_filter into m_shown and hands them to the card list.
 * Choosing a chip repeats only that second step. A card's row is its position in m_shown, which is
 * how remove() finds its expense. Neither remove() nor openForm() edits these lists: after a
 * successful write they call refreshFinanceHub().
 */
#include "ExpensesTab.h"

#include "ExpenseFormDialog.h"
#include "HubCardList.h"
#include "HubWidgets.h"
#include "treasury/TreasuryFigures.h"
#include "treasury/TreasuryState.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QColor kIndigo(0x30, 0x3F, 0x9F);
const QColor kBlueGrey(0x45, 0x5A, 0x64);
const QColor kRed(0xD3, 0x2F, 0x2F);
const QString kAll = QStringLiteral("Todas");

// The category is both key and caption of its chip, so the filter can be compared directly with an
// expense's category.
QList<QPair<QString, QString>> filterChips()
{
    QList<QPair<QString, QString>> chips;
    for (const QString &category : expenseFilterCategories())
        chips.append({category, category});
    return chips;
}

HubCard expenseCard(const OperatingExpense &expense)
{
    HubCard card;
    card.icon = IconKind::Receipt;
    card.accent = kIndigo;
    card.chips = {{expense.category.toUpper(), kIndigo}};
    card.chipsNote = dateText(expense.date);
    card.lines.append({expense.description, HubCardLine::Look::Bold});
    // Without a receipt number the line ends after the method: "Pago: Efectivo" instead of "Pago:
    // Efectivo | Comp: 123".
    card.lines.append(
        {QStringLiteral("Pago: ") + expense.paymentMethod
             + (expense.receiptNumber ? QStringLiteral(" | Comp: ") + *expense.receiptNumber
                                      : QString()),
         HubCardLine::Look::Muted});
    card.amount = moneyText(amountOrZero(expense.amount));
    card.buttons = {{QStringLiteral("delete"),
                     {},
                     IconKind::DeleteForever,
                     kRed,
                     false,
                     QStringLiteral("Eliminar Gasto")}};
    card.buttonsBesideWhenCompact = true;
    return card;
}

} // namespace

// Apart from "Todas", each text must match one in expenseCategories() exactly. An expense whose
// category has no chip, such as "Insumos / Limpieza", is listed only under "Todas".
const QStringList &expenseFilterCategories()
{
    static const QStringList categories{
        kAll,
        QStringLiteral("Alquiler"),
        QStringLiteral("Servicios (Luz/Gas/Agua)"),
        QStringLiteral("Sueldos / Honorarios"),
        QStringLiteral("Fletes / Logística"),
        QStringLiteral("Mantenimiento"),
        QStringLiteral("Impuestos / Tasas"),
        QStringLiteral("Varios"),
    };
    return categories;
}

ExpensesTab::ExpensesTab(TreasuryState &state, bool wide, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_header(new HubHeaderCard(QStringLiteral("expensesHeader"), IconKind::Receipt,
                                 QStringLiteral("TOTAL GASTOS OPERATIVOS REGISTRADOS"), kIndigo,
                                 kBlueGrey, this)),
      m_chips(new HubFilterChips(QStringLiteral("expenseFilter"), filterChips(), kAll, this)),
      m_empty(hubEmptyLabel(QStringLiteral("No hay gastos registrados en esta categoría"),
                            QStringLiteral("expensesEmpty"), this)),
      m_list(new HubCardList(QStringLiteral("expensesList"), this))
{
    setObjectName(QStringLiteral("expensesTab"));
    auto *content = new QWidget(this);
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(10);
    inner->addWidget(m_header);
    inner->addWidget(m_chips);
    inner->addWidget(m_empty, 1);
    inner->addWidget(m_list, 1);
    m_page = new HubListPage(QStringLiteral("expensesPage"), content, this);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_page);
    auto *add = new HubFloatingButton(QStringLiteral("Registrar Gasto"),
                                      QStringLiteral("addExpenseButton"), IconKind::Add, kIndigo,
                                      this);
    connect(add, &QPushButton::clicked, this, &ExpensesTab::openForm);
    connect(m_chips, &HubFilterChips::chosen, this, [this](const QString &category) {
        m_filter = category;
        showList();
    });
    // The button's name can be ignored because expenseCard() gives each card a single button.
    connect(m_list, &HubCardList::buttonClicked, this,
            [this](int row, const QString &) { remove(row); });
    // setWideLayout() uses m_layout and reload() uses m_page, both assigned in this body, so these
    // two calls must come after them.
    setWideLayout(wide);
    followHolders(this, {&state.expenses()}, [this] { reload(); });
}

void ExpensesTab::setWideLayout(bool wide)
{
    const int padding = wide ? 16 : 10;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_list->setWideLayout(wide);
}

// The total is summed over m_expenses, not m_shown. With 1000 under "Alquiler" and 250 under
// "Varios", choosing "Varios" leaves both in the header while the list shows one card.
void ExpensesTab::reload()
{
    m_page->present([this] {
        m_expenses = m_state.expenses().value();
        double total = 0;
        for (const OperatingExpense &expense : std::as_const(m_expenses))
            total += amountOrZero(expense.amount);
        m_header->setFigures(moneyText(total),
                             QString::number(m_expenses.size()) + QStringLiteral(" Registros"));
        showList();
    });
}

// m_shown has to be complete before setCards(), whose builder reads it by row. Changing it without
// setting the cards again would make rows point at other expenses. An empty result swaps the list
// for the empty label.
void ExpensesTab::showList()
{
    m_shown.clear();
    for (const OperatingExpense &expense : std::as_const(m_expenses))
        if (m_filter == kAll || expense.category == m_filter)
            m_shown.append(expense);
    m_list->cards()->setCards(int(m_shown.size()),
                              [this](int row) { return expenseCard(m_shown.at(row)); });
    const bool none = m_shown.isEmpty();
    m_empty->setVisible(none);
    m_list->setVisible(!none);
}

void ExpensesTab::remove(int row)
{
    // A copy, so that a reload during the question cannot change which expense gets deleted.
    const OperatingExpense expense = m_shown.value(row);
    // The tab may be destroyed while the question is open; guard is then null and the method
    // returns without touching a member.
    QPointer<ExpensesTab> guard(this);
    if (!confirmHubDeletion(this, QStringLiteral("Eliminar Gasto"),
                            QStringLiteral("¿Deseás eliminar el registro \"") + expense.description
                                + QStringLiteral("\" de $")
                                + formatFixed(amountOrZero(expense.amount)) + QStringLiteral("?"))
        || !guard)
        return;
    if (runHubWrite(this, QStringLiteral("eliminar el gasto"),
                    [&] { return m_state.financeRepository().deleteExpense(expense.id); }))
        refreshFinanceHub(m_state);
}

void ExpensesTab::openForm()
{
    CashSessionService &cash = m_state.cashSession();
    const std::optional<CashRegister> session = cash.session();
    // The drawer's cash falls back step by step: the shift's expected cash, else the session's
    // opening amount, else 0 without a session. A session opened with 500 whose totals expect 820
    // shows 820, and 500 if the totals lack that figure.
    double drawerCash = session ? session->initialAmount : 0;
    try {
        drawerCash = m_state.shiftTotals().value().find(kShiftExpectedCash).value_or(drawerCash);
    } catch (const std::exception &) {
        // Failed totals: the drawer holds what the session opened with.
    }
    QPointer<ExpensesTab> guard(this);
    ModalDialog<ExpenseFormDialog> dialog(m_state.financeRepository(), session, drawerCash, this);
    if (!dialog.exec() || !guard)
        return;
    const bool fromDrawer = dialog->paidFromDrawer();
    refreshFinanceHub(m_state);
    // The refresh runs code outside this tab, so guard is checked again before the tab serves as
    // the snack bar's parent.
    if (guard)
        showSnackBar(
            this,
            fromDrawer ? QStringLiteral("Gasto registrado y descontado del efectivo de caja diaria")
                       : QStringLiteral("Gasto registrado exitosamente"),
            SnackKind::Success);
}
