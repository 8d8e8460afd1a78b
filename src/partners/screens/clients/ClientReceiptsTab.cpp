/*
 * Shows one client's receipts under a search box and a row of filter chips, and runs the actions
 * of each card. The state's sales holder drives it: a change there reloads the model, after which
 * the chip counts and the visible page are brought up to date. The cards are painted and not built
 * from widgets, so an event filter on the list's viewport turns a click into a button action or
 * into opening the card. Row numbers passed to the actions are positions in the filtered list, not
 * in the full list of sales.
 */
#include "ClientReceiptsTab.h"

#include "ClientReceiptsModel.h"
#include "partners/clients/ClientReceipts.h"
#include "partners/clients/PartnersState.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "data/storage/DatabaseError.h"
#include "pos/screens/history/SaleAnnulmentFlow.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "printing/screens/ReceiptDialog.h"
#include "printing/screens/ReceiptPrinting.h"
#include "printing/screens/WhatsAppShareDialog.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Matched by position with clientReceiptFilters and receiptFilterCounts; a filter added or moved
// there needs its label at the same index here.
const QStringList &chipLabels()
{
    static const QStringList labels = {QStringLiteral("Todos"), QStringLiteral("Facturas / Ventas"),
                                       QStringLiteral("Notas de Crédito"),
                                       QStringLiteral("Fiscales AFIP"),
                                       QStringLiteral("Comprobantes X")};
    return labels;
}

} // namespace

// Keeps references to the state and to the client, so both must outlive the tab and a temporary
// client must not be passed. In return, values changed later in the caller's client, such as the
// phone, are seen here. The settings are kept as a function and asked for at each action, not
// copied once.
ClientReceiptsTab::ClientReceiptsTab(PartnersState &state, const Client &client, Settings settings,
                                     std::function<void()> annulled, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_client(client),
      m_settings(std::move(settings)),
      m_annulled(std::move(annulled)),
      m_model(new ClientReceiptsModel(this)),
      m_search(new QLineEdit(this)),
      m_chips(new QButtonGroup(this)),
      m_stack(new QStackedWidget(this)),
      m_message(new QLabel(this)),
      m_list(new QListView(this)),
      m_filter(kAllReceipts)
{
    setObjectName(QStringLiteral("clientReceiptsTab"));
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("receiptsBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(
        QStringLiteral("QWidget#receiptsBand { background: rgba(48, 63, 159, 18); }"));
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(12, 12, 12, 8);
    bandLayout->setSpacing(8);
    m_search->setObjectName(QStringLiteral("receiptSearch"));
    m_search->setPlaceholderText(
        QStringLiteral("Buscar por Nº de comprobante, CAE, ítem o medio de pago..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(40);
    // The page is chosen again after each search, since the text may have hidden the last row or
    // brought rows back.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setSearchText(text);
        refreshEmptyState();
    });
    bandLayout->addWidget(m_search);

    auto *chipRow = new QWidget(band);
    auto *chips = new QHBoxLayout(chipRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    // The button id is the filter's index, which the click handler and refreshChips rely on. The
    // chips get their text later, from refreshChips, once the counts are known.
    for (int i = 0; i < clientReceiptFilters().size(); ++i) {
        auto *chip = new QPushButton(chipRow);
        chip->setObjectName(QStringLiteral("receiptChip%1").arg(i));
        chip->setCheckable(true);
        chip->setProperty("chip", true);
        chip->setChecked(i == 0);
        m_chips->addButton(chip, i);
        chips->addWidget(chip);
    }
    chips->addStretch();
    auto *chipScroll = new QScrollArea(band);
    chipScroll->setWidget(chipRow);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setFixedHeight(chipRow->sizeHint().height() + 12);
    bandLayout->addWidget(chipScroll);
    connect(m_chips, &QButtonGroup::idClicked, this,
            [this](int id) { setFilter(clientReceiptFilters().at(id)); });

    m_list->setObjectName(QStringLiteral("receiptList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ClientReceiptDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(6);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the clicks.
    m_list->viewport()->installEventFilter(this);
    auto *loading = new QWidget(m_stack);
    (new QVBoxLayout(loading))->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("receiptsMessage"));
    // Error texts are shown as they are, with no markup read from them.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setProperty("textRole", QStringLiteral("muted"));
    m_stack->addWidget(loading);
    m_stack->addWidget(m_message);
    m_stack->addWidget(m_list);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(band);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    layout->addWidget(m_stack, 1);

    // Connected before the first reload, which runs last because it needs the model, the chips and
    // all the pages in place.
    connect(&m_state.clientSales(client.id), &StateHolderBase::changed, this,
            &ClientReceiptsTab::reload);
    reload();
}

// Reads the sales again and refreshes everything that depends on them. Reading may throw; the
// model then still holds the previous sales, but the error message takes the place of the list.
void ClientReceiptsTab::reload()
{
    try {
        m_model->setSales(m_state.clientSales(m_client.id).value());
    } catch (const DatabaseError &error) {
        m_message->setText(QStringLiteral("Error: ") + error.message());
        m_stack->setCurrentWidget(m_message);
        return;
    }
    // The model starts with no filter of its own, so the tab's choice is handed over after the
    // sales; on later reloads this sets the same filter again.
    m_model->setFilter(m_filter);
    refreshChips();
    refreshEmptyState();
}

// Serves both the chips and callers from outside, hence the chip is checked here too. setChecked
// does not emit idClicked, so this does not call itself again. An unknown filter has index -1 and
// finds no button, which leaves the chips as they were.
void ClientReceiptsTab::setFilter(const QString &filter)
{
    m_filter = filter;
    m_model->setFilter(filter);
    if (QAbstractButton *chip = m_chips->button(int(clientReceiptFilters().indexOf(filter))))
        chip->setChecked(true);
    refreshEmptyState();
}

void ClientReceiptsTab::refreshChips()
{
    const QList<int> counts = receiptFilterCounts(m_model->sales());
    for (int i = 0; i < counts.size(); ++i)
        m_chips->button(i)->setText(
            QStringLiteral("%1 (%2)").arg(chipLabels().at(i)).arg(counts.at(i)));
}

// Tells a client without purchases from a filter or search without results by looking at the full
// list of sales when no row is shown.
void ClientReceiptsTab::refreshEmptyState()
{
    if (m_model->rowCount() > 0) {
        m_stack->setCurrentWidget(m_list);
        return;
    }
    m_message->setText(
        m_model->sales().isEmpty()
            ? QStringLiteral("No hay compras registradas para este cliente.")
            : QStringLiteral("No se encontraron comprobantes con el filtro aplicado."));
    m_stack->setCurrentWidget(m_message);
}

// The thermal flag picks the format: the card's print button passes true, the menu's A4 entry
// false. The result is dropped on purpose, as nothing here depends on it.
void ClientReceiptsTab::printReceipt(int row, bool thermal)
{
    ReceiptPrintOptions options;
    options.thermal = thermal;
    static_cast<void>(printReceiptPdf(this, m_settings(), m_model->saleAt(row), options));
}

void ClientReceiptsTab::shareReceipt(int row)
{
    static_cast<void>(shareReceiptPdf(m_settings(), m_model->saleAt(row)));
}

void ClientReceiptsTab::sendReceiptWhatsApp(int row)
{
    // The client's phone, never the document: a document is no chat number.
    static_cast<void>(showWhatsAppShareDialog(this, m_client.phone.value_or(QString()),
                                              m_settings(), m_model->saleAt(row)));
}

// Hands over the same annulment hooks as the menu's own entry, so an annulment started from the
// detail reports back to the profile in the same way.
void ClientReceiptsTab::showReceiptDetail(int row)
{
    openClientProfileReceipt(annulmentScreen(), m_settings(), m_model->saleAt(row));
}

// Bundles what the annulment flow needs from this tab: the parent for its windows, the permission
// check and what to run afterwards.
AnnulmentScreen ClientReceiptsTab::annulmentScreen()
{
    AnnulmentScreen on;
    on.screen = this;
    on.hasPermission = [this](const QString &key) { return m_state.shell().permissions().hasPermission(key); };
    // The tab may be gone by the time the flow finishes. The guarded pointer then reads null and
    // the callback does nothing; an empty m_annulled is skipped as well.
    QPointer<ClientReceiptsTab> self(this);
    on.annulled = [self](const Sale &) {
        if (self && self->m_annulled)
            self->m_annulled();
    };
    return on;
}

void ClientReceiptsTab::annulReceipt(int row)
{
    annulSaleFromClientProfile(annulmentScreen(), m_model->saleAt(row));
}

// Built anew for each opening, so the annulment entry follows the sale's state and the user's
// permissions at that moment. The caller shows it.
QMenu *ClientReceiptsTab::receiptMenu(int row)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("receiptMenu"));
    // popup returns at once, so nobody is left to delete the menu; it deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *a4 = menu->addAction(themedIcon(IconKind::Description),
                                  QStringLiteral("Imprimir Factura A4"));
    a4->setObjectName(QStringLiteral("print_a4"));
    connect(a4, &QAction::triggered, this, [this, row] { printReceipt(row, false); });
    QAction *share = menu->addAction(themedIcon(IconKind::Upload),
                                     QStringLiteral("Compartir Archivo PDF"));
    share->setObjectName(QStringLiteral("share_pdf"));
    connect(share, &QAction::triggered, this, [this, row] { shareReceipt(row); });
    if (isOpenForClientAnnulment(m_model->saleAt(row))
        && m_state.shell().permissions().hasPermission(QStringLiteral("pos.refund"))) {
        menu->addSeparator();
        QAction *annul = menu->addAction(themedIcon(IconKind::Close, IconTone::Error),
                                         QStringLiteral("Anular / Nota de Crédito"));
        annul->setObjectName(QStringLiteral("anular"));
        connect(annul, &QAction::triggered, this, [this, row] { annulReceipt(row); });
    }
    return menu;
}

// Acts on the release of the left button. Returning true keeps the release from the list view;
// other events, other buttons and clicks outside the cards go on to it as usual.
bool ClientReceiptsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport() || event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    const QModelIndex index = m_list->indexAt(at);
    if (!index.isValid() || mouse->button() != Qt::LeftButton)
        return false;
    const int row = index.row();
    // The same rectangle the delegate paints in, so the buttons are found exactly where they are
    // drawn.
    const QRect card = m_list->visualRect(index);
    using Button = ClientReceiptDelegate::Button;
    const std::optional<Button> button = ClientReceiptDelegate::buttonAt(card, at);
    // A click beside the buttons opens or closes the card's items.
    if (!button) {
        m_model->toggleExpanded(row);
        return true;
    }
    switch (*button) {
    case Button::Print:
        printReceipt(row, true);
        break;
    case Button::WhatsApp:
        sendReceiptWhatsApp(row);
        break;
    case Button::Detail:
        showReceiptDetail(row);
        break;
    case Button::Menu:
        // Opens below the menu button; the rectangle is in viewport coordinates and has to be
        // mapped to the screen.
        receiptMenu(row)->popup(m_list->viewport()->mapToGlobal(
            ClientReceiptDelegate::buttonRect(card, Button::Menu).bottomLeft()));
        break;
    }
    return true;
}
