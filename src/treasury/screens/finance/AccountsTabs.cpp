/*
 * Shows the clients who owe money and the suppliers who are owed, each as a header total over a
 * list of cards. Both tabs follow a holder in the treasury state, copy its value on reload and
 * build the cards from that copy; the client tab puts a search between the copy and the cards. A
 * card's button opens the payment dialog with a callback into the finance repository, and the
 * refresh after a payment goes through the shared state, not straight to the cards. In both
 * constructors the frame must exist before the width is set.
 */
#include "AccountsTabs.h"

#include "AccountPaymentDialog.h"
#include "DebtReminder.h"
#include "HubCardList.h"
#include "HubWidgets.h"
#include "treasury/TreasuryState.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "data/Money.h"
#include "ui/Icons.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QColor kOrange(0xEF, 0x6C, 0x00);
const QColor kDeepOrange(0xBF, 0x36, 0x0C);
const QColor kRed(0xC6, 0x28, 0x28);
const QColor kGreen(0x2E, 0x7D, 0x32);
const QColor kDarkGreen(0x1B, 0x5E, 0x20);
const QColor kPurple(0x6A, 0x1B, 0x9A);
const QColor kDeepPurple(0x45, 0x27, 0xA0);

// Gives "A" for "ana" and the fallback for an empty name, so the avatar is not left blank.
QString avatarLetter(const QString &name, const QString &fallback)
{
    return name.isEmpty() ? fallback : name.left(1).toUpper();
}

// An empty string counts as missing, so a card gets no line with an icon and nothing after it.
bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Works for any type with a balance member, here clients and suppliers; an empty list sums to 0.
template<typename Partner>
double balanceSum(const QList<Partner> &partners)
{
    double sum = 0;
    for (const Partner &partner : partners)
        sum += partner.balance;
    return sum;
}

// The frame both account tabs share: the list page over the header card, then the rest.
QVBoxLayout *accountsFrame(QWidget *tab, HubListPage *&page, HubHeaderCard *header,
                           QVBoxLayout *&layout)
{
    // Hands back three things: the inner layout as the result, for the tab to add its own widgets
    // under the header, and through the references the page and the outer layout, whose margins
    // change with the width. The tab's object name must already be set, because the page's name is
    // built from it, as in "clientDebtsTabPage".
    auto *content = new QWidget(tab);
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    inner->addWidget(header);
    page = new HubListPage(tab->objectName() + QStringLiteral("Page"), content, tab);
    layout = new QVBoxLayout(tab);
    layout->addWidget(page);
    return inner;
}

const AccountPaymentWording &clientCollectionWording()
{
    // Static, because the dialog keeps a reference to the wording and not a copy.
    static const AccountPaymentWording wording{QStringLiteral("Registrar Cobro: "),
                                               QStringLiteral("Saldo Deudor Total: $"),
                                               QStringLiteral("Monto a Cobrar ($)"),
                                               QStringLiteral("Nota u Observación (Opcional)"),
                                               QStringLiteral("Registrar Cobro"),
                                               QStringLiteral("registrar el cobro"),
                                               kGreen};
    return wording;
}

const AccountPaymentWording &supplierPaymentWording()
{
    static const AccountPaymentWording wording{QStringLiteral("Pago a Proveedor: "),
                                               QStringLiteral("Saldo a Pagar: $"),
                                               QStringLiteral("Monto a Pagar ($)"),
                                               QStringLiteral("Nota (Opcional)"),
                                               QStringLiteral("Registrar Pago"),
                                               QStringLiteral("registrar el pago"),
                                               kPurple};
    return wording;
}

} // namespace

bool matchesClientDebtSearch(const Client &client, const QString &search)
{
    // Only the name is lowered for comparison, so "ANA" finds "Mariana"; the phone is searched as
    // stored. Empty search text matches every client, since any string contains the empty one.
    const QString q = search.toLower();
    return client.name.toLower().contains(q) || (client.phone && client.phone->contains(q));
}

ClientDebtsTab::ClientDebtsTab(TreasuryState &state, bool wide, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_header(new HubHeaderCard(QStringLiteral("clientDebtsHeader"), IconKind::People,
                                 QStringLiteral("TOTAL SALDO EN CALLE (A COBRAR)"), kOrange,
                                 kDeepOrange, this)),
      m_search(new QLineEdit(this)),
      m_empty(hubEmptyLabel(QStringLiteral("No hay clientes con saldo pendiente de pago"),
                            QStringLiteral("clientDebtsEmpty"), this)),
      m_list(new HubCardList(QStringLiteral("clientDebtsList"), this))
{
    // Has to come before accountsFrame, which reads the object name.
    setObjectName(QStringLiteral("clientDebtsTab"));
    QVBoxLayout *inner = accountsFrame(this, m_page, m_header, m_layout);
    m_search->setObjectName(QStringLiteral("clientDebtSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar cliente deudor por nombre o teléfono..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, &ClientDebtsTab::showList);
    inner->addWidget(m_search);
    inner->addWidget(m_empty, 1);
    inner->addWidget(m_list, 1);
    connect(m_list, &HubCardList::buttonClicked, this, &ClientDebtsTab::act);
    // Needs the m_layout that accountsFrame has just filled in. It runs before the tab starts
    // following the holder, so cards built by a reload already have the right width.
    setWideLayout(wide);
    followHolders(this, {&state.clientDebts()}, [this] { reload(); });
}

void ClientDebtsTab::setWideLayout(bool wide)
{
    const int padding = wide ? 16 : 10;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_list->setWideLayout(wide);
    // Captions and the order of the buttons depend on the width, so the cards are rebuilt, from
    // the clients already copied and without reading the state again.
    showList();
}

void ClientDebtsTab::reload()
{
    // The work is passed to the page as a function, so the page decides whether it runs.
    m_page->present([this] {
        m_clients = m_state.clientDebts().value();
        // The total and the count cover all debtors and are not touched by showList, so typing in
        // the search field leaves them as they are.
        m_header->setFigures(moneyText(balanceSum(m_clients)),
                             QString::number(m_clients.size())
                                 + QStringLiteral(" Clientes Deudores"));
        showList();
    });
}

void ClientDebtsTab::showList()
{
    // m_shown is what turns a card's row back into a client, here and in act(). It must be
    // complete before setCards is given its size and must not change without the cards being set
    // again.
    m_shown.clear();
    for (const Client &client : std::as_const(m_clients))
        if (matchesClientDebtSearch(client, m_search->text()))
            m_shown.append(client);
    const bool wide = m_list->wideLayout();
    // The builder reads m_shown by row when it is called, while the width is captured as a value,
    // so the cards of one call share one layout.
    m_list->cards()->setCards(int(m_shown.size()), [this, wide](int row) {
        const Client &client = m_shown.at(row);
        HubCard card;
        card.avatar = avatarLetter(client.name, QStringLiteral("C"));
        card.accent = kOrange;
        card.lines.append({client.name, HubCardLine::Look::Bold});
        if (hasText(client.phone))
            card.lines.append(
                {(wide ? QStringLiteral("📞 Tel: ") : QStringLiteral("📞 ")) + *client.phone,
                 HubCardLine::Look::Muted});
        if (hasText(client.address))
            card.lines.append({QStringLiteral("📍 ") + *client.address, HubCardLine::Look::Muted});
        card.amountCaption = wide ? QStringLiteral("SALDO DEUDOR:") : QStringLiteral("A COBRAR:");
        card.amount = moneyText(client.balance);
        card.amountColor = kRed;
        const HubCardButton collect{QStringLiteral("collect"), QStringLiteral("Cobrar"),
                                    IconKind::Wallet, kGreen};
        const HubCardButton remind{QStringLiteral("whatsapp"), QStringLiteral("WhatsApp"),
                                   IconKind::ChatBubble, kDarkGreen, false};
        // The collect button comes first on a wide card and last on a narrow one. With a phone,
        // wide gives Cobrar, WhatsApp and narrow gives WhatsApp, Cobrar; without a phone there is
        // only Cobrar.
        if (wide)
            card.buttons.append(collect);
        if (hasText(client.phone))
            card.buttons.append(remind);
        if (!wide)
            card.buttons.append(collect);
        return card;
    });
    // Exactly one of the label and the list is visible. The label also appears when there are
    // debtors but none matches the search.
    const bool none = m_shown.isEmpty();
    m_empty->setVisible(none);
    m_list->setVisible(!none);
}

void ClientDebtsTab::act(int row, const QString &button)
{
    // A copy, not a reference: a reload while a dialog is open may refill m_shown and leave a
    // reference dangling.
    const Client client = m_shown.value(row);
    // Only the reminder is recognised by name; any other button is taken as a collection.
    if (button == QLatin1String("whatsapp")) {
        showDebtReminderDialog(this, client);
        return;
    }
    // Taken as locals so that the callbacks below capture these and the client's id, not the tab,
    // which may be gone before they finish.
    FinanceRepository &repository = m_state.financeRepository();
    TreasuryState &state = m_state;
    runAccountPayment(
        this, clientCollectionWording(), client.name, client.balance,
        [&repository, id = client.id](double amount, const std::optional<QString> &,
                                      const AccountPaymentDetails &details) {
            // The note has no place in a payment record.
            return repository.collectClientAccount(id, amount, details);
        },
        QStringLiteral("Cobro de $"), QStringLiteral("El cliente ya no existe."),
        [&state] { refreshFinanceHub(state); });
}

SupplierDebtsTab::SupplierDebtsTab(TreasuryState &state, bool wide, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_header(new HubHeaderCard(QStringLiteral("supplierDebtsHeader"), IconKind::Truck,
                                 QStringLiteral("TOTAL DEUDA CON PROVEEDORES"), kPurple,
                                 kDeepPurple, this)),
      m_empty(hubEmptyLabel(QStringLiteral("No hay saldos pendientes con proveedores"),
                            QStringLiteral("supplierDebtsEmpty"), this)),
      m_list(new HubCardList(QStringLiteral("supplierDebtsList"), this))
{
    setObjectName(QStringLiteral("supplierDebtsTab"));
    QVBoxLayout *inner = accountsFrame(this, m_page, m_header, m_layout);
    auto *title = cashLabel(QStringLiteral("Proveedores con Saldo Pendiente de Pago"),
                            QStringLiteral("supplierDebtsTitle"), this,
                            QStringLiteral("font-weight: bold;"));
    inner->addWidget(title);
    inner->addWidget(m_empty, 1);
    inner->addWidget(m_list, 1);
    // Each supplier card has a single button, so its name is ignored and the row is enough.
    connect(m_list, &HubCardList::buttonClicked, this,
            [this](int row, const QString &) { pay(row); });
    setWideLayout(wide);
    followHolders(this, {&state.supplierDebts()}, [this] { reload(); });
}

void SupplierDebtsTab::setWideLayout(bool wide)
{
    const int padding = wide ? 16 : 10;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_list->setWideLayout(wide);
    // Here the cards are built in reload, so a change of width has to go through it. With no
    // suppliers there is no card to rebuild, and this also keeps the call from the constructor
    // from reading the state early.
    if (!m_suppliers.isEmpty())
        reload();
}

void SupplierDebtsTab::reload()
{
    // Without a search there is no separate list of shown rows: a card's row is directly an index
    // into m_suppliers, which is replaced just before the cards are set.
    m_page->present([this] {
        m_suppliers = m_state.supplierDebts().value();
        m_header->setFigures(moneyText(balanceSum(m_suppliers)),
                             QString::number(m_suppliers.size())
                                 + QStringLiteral(" Proveedores con Saldo"));
        const bool wide = m_list->wideLayout();
        m_list->cards()->setCards(int(m_suppliers.size()), [this, wide](int row) {
            const Supplier &supplier = m_suppliers.at(row);
            HubCard card;
            card.avatar = avatarLetter(supplier.name, QStringLiteral("P"));
            card.accent = kPurple;
            card.lines.append({supplier.name, HubCardLine::Look::Bold});
            if (hasText(supplier.phone))
                card.lines.append(
                    {QStringLiteral("📞 ") + *supplier.phone, HubCardLine::Look::Muted});
            // The document number is a plain string and not an optional like the phone, so only
            // emptiness has to be tested.
            if (!supplier.documentNumber.isEmpty())
                card.lines.append(
                    {(wide ? QStringLiteral("CUIT / Doc: ") : QStringLiteral("CUIT: "))
                         + supplier.documentNumber,
                     HubCardLine::Look::Muted});
            card.amountCaption = wide ? QStringLiteral("SALDO A PAGAR:")
                                      : QStringLiteral("A PAGAR:");
            card.amount = moneyText(supplier.balance);
            card.amountColor = kPurple;
            card.buttons.append({QStringLiteral("pay"), QStringLiteral("Registrar Pago"),
                                 IconKind::Wallet, kPurple});
            return card;
        });
        // The label and the list share the same space in the frame, so one is hidden whenever the
        // other is shown.
        const bool none = m_suppliers.isEmpty();
        m_empty->setVisible(none);
        m_list->setVisible(!none);
    });
}

void SupplierDebtsTab::pay(int row)
{
    // Copied for the same reason as in the client tab: m_suppliers may be replaced while the
    // dialog is open.
    const Supplier supplier = m_suppliers.value(row);
    FinanceRepository &repository = m_state.financeRepository();
    TreasuryState &state = m_state;
    runAccountPayment(
        this, supplierPaymentWording(), supplier.name, supplier.balance,
        [&repository, id = supplier.id](double amount, const std::optional<QString> &note,
                                        const AccountPaymentDetails &details) {
            // Unlike a client's collection, a supplier's payment passes the note on to the
            // repository.
            return repository.paySupplierAccount(id, amount, note, details);
        },
        QStringLiteral("Pago de $"), QStringLiteral("El proveedor ya no existe."),
        [&state] { refreshFinanceHub(state); });
}
