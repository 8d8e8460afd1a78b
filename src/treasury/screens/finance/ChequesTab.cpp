/*
 * Shows the cheque portfolio: a scrolling strip of sums by status, filter chips, and a card per
 * cheque with buttons to change its status or delete it. On a change of the cheque holder, reload
 * takes the sums from the summary and copies the cheques, and showList narrows them to the chosen
 * status. Status changes and deletions meet in write, which runs the change, refreshes the finance
 * hub and reports a cheque that no longer exists. New cheques come from a dialog that is followed
 * by the same refresh.
 */
#include "ChequesTab.h"

#include "ChequeVocabulary.h"
#include "HubCardList.h"
#include "HubWidgets.h"
#include "NewChequeDialog.h"
#include "treasury/TreasuryState.h"
#include "treasury/finance/ChequeSummary.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kCyan(0x00, 0x83, 0x8F);
const QColor kIndigo(0x30, 0x3F, 0x9F);
const QColor kRed(0xD3, 0x2F, 0x2F);
const QColor kAmber(0xE6, 0x51, 0x00);

const QString kAll = QStringLiteral("all");

// A chip's key is the status's number as text, which the filter handler turns back into a status.
// The chips follow the enum's numbering, while the strip has its own order.
QList<QPair<QString, QString>> chequeChips()
{
    QList<QPair<QString, QString>> chips{{kAll, QStringLiteral("Todos")}};
    for (int status = 0; status < kCheckStatusMemberCount; ++status)
        chips.append({QString::number(status), chequeStatusWords(CheckStatus(status)).chip});
    return chips;
}

// Turns one cheque into card content. The status words supply the badge, and the width alters only
// the caption of the date.
HubCard chequeCard(const CheckRecord &cheque, bool wide)
{
    const ChequeStatusWords &words = chequeStatusWords(cheque.status);
    HubCard card;
    const bool own = cheque.checkType == CheckType::Own;
    card.chips = {
        {words.badge, words.color},
        {own ? QStringLiteral("PROPIO") : QStringLiteral("DE TERCEROS"), own ? kIndigo : kCyan}};
    card.amount = moneyText(cheque.amount);
    card.lines.append(
        {cheque.bank + QStringLiteral(" - N° ") + cheque.checkNumber, HubCardLine::Look::Bold});
    // The tax number is added in brackets when present; without one the line ends at the name.
    card.lines.append(HubCardLine(
        QStringLiteral("Emisor / Titular: ") + cheque.issuerName
        + (cheque.issuerCuit ? QStringLiteral(" (") + *cheque.issuerCuit + QLatin1Char(')')
                             : QString())));
    // Adds a prefixed line if the text is present and not empty, so unset details leave no bare
    // caption on the card.
    auto optional = [&card](const QString &prefix, const std::optional<QString> &text,
                            HubCardLine::Look look) {
        if (text && !text->isEmpty())
            card.lines.append({prefix + *text, look});
    };
    optional(QStringLiteral("Recibido de Cliente: "), cheque.clientName, HubCardLine::Look::Plain);
    optional(QStringLiteral("Entregado a Proveedor: "), cheque.recipientSupplierName,
             HubCardLine::Look::Plain);
    optional(QStringLiteral("Notas: "), cheque.notes, HubCardLine::Look::Italic);
    // An empty text means there is no tax above 0, and the amber box is then left out.
    const QString tax = chequeTaxText(cheque);
    if (!tax.isEmpty())
        card.lines.append({tax, HubCardLine::Look::Box, kAmber});
    card.dateText = (wide ? QStringLiteral("Fecha Cobro/Vto: ") : QStringLiteral("Fecha Cobro: "))
                    + dateText(cheque.paymentDate);
    // Both buttons are offered whatever the status. They have no caption, just an icon and a
    // descriptive text; act tells them apart by the key.
    card.buttons = {{QStringLiteral("status"),
                     {},
                     IconKind::Swap,
                     appliedTheme().primary,
                     false,
                     QStringLiteral("Cambiar Estado")},
                    {QStringLiteral("delete"),
                     {},
                     IconKind::DeleteForever,
                     kRed,
                     false,
                     QStringLiteral("Eliminar Cheque")}};
    return card;
}

// "Entregar Cheque a Proveedor": the supplier's trimmed name when confirmed, else nothing.
std::optional<QString> askRecipient(QWidget *parent)
{
    // The dialog lives on the stack and owns the name field, so the text is read before this
    // function returns.
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Entregar Cheque a Proveedor"),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Confirmar Entrega"));
    dialog->setObjectName(QStringLiteral("chequeTransferDialog"));
    auto *name = new QLineEdit(dialog.get());
    name->setObjectName(QStringLiteral("chequeRecipient"));
    name->setPlaceholderText(QStringLiteral("Nombre del Proveedor *"));
    dialog->addBodyWidget(name);
    if (!dialog.exec())
        return std::nullopt;
    const QString typed = name->text().trimmed();
    // Confirming a blank name has the same result as cancelling: "   " is trimmed to an empty
    // text, nothing is returned, and the caller leaves the status as it was.
    return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
}

} // namespace

// Builds strip, chips, list and the button for a new cheque, then applies the width and follows
// the cheque holder. That last step needs the strip and the page in place, since reload writes to
// both. The hub's states are held by reference and must outlive the tab.
ChequesTab::ChequesTab(FinanceHubState &hub, bool wide, QWidget *parent)
    : QWidget(parent),
      m_state(hub.treasury()),
      m_summary(hub.chequeSummary()),
      m_chips(new HubFilterChips(QStringLiteral("chequeFilter"), chequeChips(), kAll, this)),
      m_empty(hubEmptyLabel(QStringLiteral("No hay cheques registrados con este criterio"),
                            QStringLiteral("chequesEmpty"), this)),
      m_list(new HubCardList(QStringLiteral("chequesList"), this))
{
    setObjectName(QStringLiteral("chequesTab"));
    auto *strip = new QWidget(this);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(10);
    // Cards are appended in chequeStripOrder, and reload pairs them with the same order by index.
    // The object name carries the status's number instead of its position.
    for (CheckStatus status : chequeStripOrder()) {
        const ChequeStatusWords &words = chequeStatusWords(status);
        auto *card = new HubFigureCard(QStringLiteral("chequeStrip%1").arg(int(status)), words.icon,
                                       words.summary, words.color, strip);
        card->setMinimumWidth(150);
        stripLayout->addWidget(card);
        m_strip.append(card);
    }
    auto *stripScroll = new QScrollArea(this);
    stripScroll->setObjectName(QStringLiteral("chequeStrip"));
    stripScroll->setWidget(strip);
    // The strip stretches to fill a wide tab and scrolls sideways in a narrow one: six cards of at
    // least 150 pixels and five gaps of 10 need 950.
    stripScroll->setWidgetResizable(true);
    stripScroll->setFrameShape(QFrame::NoFrame);
    stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Taken after the cards are added, because the hint depends on them. The vertical bar is off,
    // so the area must be tall enough by itself; the 16 extra pixels leave room that a horizontal
    // bar can take.
    stripScroll->setFixedHeight(strip->sizeHint().height() + 16);
    stripScroll->viewport()->setAutoFillBackground(false);

    m_page = hubListArea(QStringLiteral("chequesPage"), m_empty, m_list, this);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->addWidget(stripScroll);
    m_layout->addWidget(m_chips);
    m_layout->addWidget(m_page, 1);
    auto *add = new HubFloatingButton(QStringLiteral("Nuevo Cheque"),
                                      QStringLiteral("newChequeButton"), IconKind::Add,
                                      appliedTheme().primary, this);
    add->setProperty("guideKey", GuideKeys::financeNewCheque);
    add->setProperty(
        "guideText",
        QStringLiteral(
            "Registrá un cheque nuevo (propio o de terceros) con banco, número, importe y "
            "fecha de cobro. Aparece en la cartera."));
    connect(add, &QPushButton::clicked, this, &ChequesTab::openNewCheque);
    connect(m_chips, &HubFilterChips::chosen, this, [this](const QString &key) {
        // "all" has to be tested before the conversion: toInt() gives 0 for text that is no
        // number, which would select the status numbered 0 instead of lifting the filter.
        m_filter = key == kAll ? std::nullopt
                               : std::optional<CheckStatus>(CheckStatus(key.toInt()));
        showList();
    });
    connect(m_list, &HubCardList::buttonClicked, this, &ChequesTab::act);
    setWideLayout(wide);
    followHolders(this, {&m_state.cheques()}, [this] { reload(); });
}

// showList reads the width back from the list, so the list is told first. The cards are then
// rebuilt, as their date caption depends on it.
void ChequesTab::setWideLayout(bool wide)
{
    const int padding = wide ? 16 : 10;
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_list->setWideLayout(wide);
    showList();
}

// Updates the strip from the summary, whatever filter is chosen, and then has the page present the
// cheques.
void ChequesTab::reload()
{
    const ChequeSummary &summary = m_summary.value();
    for (qsizetype i = 0; i < m_strip.size(); ++i) {
        // The index serves both the strip's cards and the status order, which have equal length
        // because the constructor made one card per status.
        const ChequeStatusSum &sum = chequeStatusSum(summary, chequeStripOrder().at(i));
        m_strip.at(i)->setFigures(moneyText(sum.amount), {}, sum.count);
    }
    // Copying the cheques and rebuilding the list stay together in the callback, so the list is
    // not rebuilt from an older copy when the page runs it.
    m_page->present([this] {
        m_cheques = m_state.cheques().value();
        showList();
    });
}

// An unset filter lets every cheque through. It works on the local copy, so choosing a chip does
// not read the holder again.
void ChequesTab::showList()
{
    m_shown.clear();
    for (const CheckRecord &cheque : std::as_const(m_cheques))
        if (!m_filter || cheque.status == *m_filter)
            m_shown.append(cheque);
    const bool wide = m_list->wideLayout();
    // The callback finds cheques by row in m_shown, so a change to m_shown must be followed by
    // setCards with the new size. The width is fixed at this moment by the capture.
    m_list->cards()->setCards(int(m_shown.size()),
                              [this, wide](int row) { return chequeCard(m_shown.at(row), wide); });
    const bool none = m_shown.isEmpty();
    m_empty->setVisible(none);
    m_list->setVisible(!none);
}

// "delete" asks for confirmation and writes; any other key opens the status menu below the pressed
// button.
void ChequesTab::act(int row, const QString &button)
{
    // Copied because the question and the menu run their own event loops, during which a reload
    // can rebuild m_shown and shift the rows.
    const CheckRecord cheque = m_shown.value(row);
    if (button == QLatin1String("delete")) {
        if (!confirmHubDeletion(this, QStringLiteral("Eliminar Cheque"),
                                QStringLiteral("¿Deseás eliminar el cheque N° ")
                                    + cheque.checkNumber + QStringLiteral(" del ") + cheque.bank
                                    + QStringLiteral("?")))
            return;
        // The id is captured by value. Since the change reports true, write does not show its
        // message about a missing cheque after a deletion.
        write(QStringLiteral("eliminar el cheque"), [this, id = cheque.id] {
            // A cheque already gone is what the user asked for.
            m_state.financeRepository().deleteCheque(id);
            return true;
        });
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chequeStatusMenu"));
    for (CheckStatus status : chequeMenuStatuses()) {
        QAction *action = menu.addAction(chequeStatusWords(status).menu);
        // The status travels with the action as its number, so the choice does not depend on the
        // menu's wording or order.
        action->setData(int(status));
    }
    // The button's rectangle is in viewport coordinates, hence the mapping through the viewport
    // and not the list itself. Closing the menu without a choice gives null and changes nothing.
    const QRect at = m_list->buttonRect(row, button);
    QAction *chosen = menu.exec(m_list->viewport()->mapToGlobal(at.bottomLeft()));
    if (chosen)
        changeStatus(cheque, CheckStatus(chosen->data().toInt()));
}

// Handing a cheque to a supplier needs a name, asked for before anything is written; without one
// the change is dropped. For other statuses the recipient stays empty and is passed on like that.
void ChequesTab::changeStatus(const CheckRecord &cheque, CheckStatus status)
{
    std::optional<QString> recipient;
    if (status == CheckStatus::TransferredToSupplier) {
        recipient = askRecipient(this);
        if (!recipient)
            return;
    }
    write(QStringLiteral("cambiar el estado del cheque"),
          [this, id = cheque.id, status, recipient] {
              return m_state.financeRepository().changeChequeStatus(id, status, recipient);
          });
}

// The common path for changes to an existing cheque. The change returns whether the cheque
// existed, and the action text names the operation for runHubWrite.
void ChequesTab::write(const QString &action, const std::function<bool()> &change)
{
    QPointer<ChequesTab> guard(this);
    // Empty means there is no result to act on, so neither the refresh nor the message below
    // follows. A false still refreshes, which lets a vanished cheque leave the list.
    const std::optional<bool> existed = runHubWrite(this, action, change);
    if (!existed || !guard)
        return;
    refreshFinanceHub(m_state);
    // The guard is tested again, as the refresh can notify observers and the tab may be gone by
    // now; the message needs it as parent.
    if (!*existed && guard)
        showSnackBar(this, QStringLiteral("El cheque ya no existe."), SnackKind::Error);
}

// The dialog receives the repository, and this method writes nothing itself: it refreshes the hub
// once the dialog is accepted. Cancelling leaves everything untouched.
void ChequesTab::openNewCheque()
{
    QPointer<ChequesTab> guard(this);
    ModalDialog<NewChequeDialog> dialog(m_state.financeRepository(), this);
    if (!dialog.exec() || !guard)
        return;
    refreshFinanceHub(m_state);
    // Tested a second time because the refresh runs between the first test and the message.
    if (guard)
        showSnackBar(this, QStringLiteral("Cheque registrado exitosamente en cartera"),
                     SnackKind::Success);
}
