/*
 * Lists the clients with a search box, opens a client's profile on a tap and deletes clients one
 * by one or as a selection. The state's client list is the source: when it changes, the model is
 * refilled, then the visible page and the top bar are chosen again. Deletions go to the state's
 * client store and then invalidate that list, so the model is not edited by hand. Presses are read
 * from the list's viewport, where a timer tells a tap from a long press; the long press starts
 * selection mode, in which taps toggle clients instead of opening them.
 */
#include "ClientsDirectoryScreen.h"

#include "ClientCardDelegate.h"
#include "ClientFormScreen.h"
#include "ClientProfileScreen.h"
#include "partners/clients/ClientDirectoryModel.h"
#include "partners/clients/PartnersState.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "data/storage/DatabaseError.h"
#include "pos/cart/AllClients.h"
#include "shell/SettingsAssist.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *barButton(IconKind icon, IconTone tone, const QString &hint, const QString &name,
                       QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, tone));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// Besides the colour, this moves the default from the confirming button to Cancel, so that
// pressing Enter as the dialog opens does not delete anything.
void paintConfirmRed(ConfirmDialog &dialog)
{
    dialog.confirmButton()->setStyleSheet(
        QStringLiteral("QPushButton { background: #D32F2F; color: #FFFFFF; border: none; }"));
    dialog.confirmButton()->setDefault(false);
    dialog.cancelButton()->setDefault(true);
}

} // namespace

// Builds the bar, the search, the pages and the floating button, then connects the state and
// loads. The delegate receives canManage as a function, so it can ask for the permission as it
// stands and not as it was at construction.
ClientsDirectoryScreen::ClientsDirectoryScreen(PartnersState &state, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_model(new ClientDirectoryModel(this)),
      m_delegate(new ClientCardDelegate([this] { return canManage(); }, this)),
      m_bar(new TopBar(QStringLiteral("Directorio de clientes"), this)),
      m_search(new QLineEdit(this)),
      m_stack(new QStackedWidget(this)),
      m_message(new QLabel(this)),
      m_list(new QListView(this)),
      m_add(new QToolButton(this))
{
    setObjectName(QStringLiteral("clientsDirectoryScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);

    m_massDelete = barButton(IconKind::Checklist, IconTone::BarIcons,
                             QStringLiteral("Eliminar en masa"), QStringLiteral("massDelete"),
                             m_bar);
    m_guide = new ScreenGuideButton(GuideTours::clients, m_bar);
    m_selectAll = barButton(IconKind::AllInclusive, IconTone::BarIcons,
                            QStringLiteral("Seleccionar todo lo visible"),
                            QStringLiteral("selectAllVisible"), m_bar);
    m_cancelSelection = barButton(IconKind::Close, IconTone::BarIcons,
                                  QStringLiteral("Cancelar selección"),
                                  QStringLiteral("cancelSelection"), m_bar);
    m_deleteSelected = barButton(IconKind::DeleteForever, IconTone::Error,
                                 QStringLiteral("Eliminar seleccionados"),
                                 QStringLiteral("deleteSelected"), m_bar);
    // The actions of both modes are added once; refreshBar then shows those of the current mode.
    for (QWidget *action :
         {static_cast<QWidget *>(m_massDelete), m_guide, static_cast<QWidget *>(m_selectAll),
          static_cast<QWidget *>(m_cancelSelection), static_cast<QWidget *>(m_deleteSelected)})
        m_bar->addActionWidget(action);
    connect(m_massDelete, &QToolButton::clicked, this, [this] { setSelectionMode(true); });
    // The selection changes inside the model, which leaves the count in the title to be updated
    // here.
    connect(m_selectAll, &QToolButton::clicked, this, [this] {
        m_model->selectAllVisible();
        refreshBar();
    });
    connect(m_cancelSelection, &QToolButton::clicked, this, [this] { setSelectionMode(false); });
    connect(m_deleteSelected, &QToolButton::clicked, this,
            &ClientsDirectoryScreen::deleteSelectedClients);

    m_search->setObjectName(QStringLiteral("clientSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar cliente por Nombre o DNI/CUIT..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(44);
    m_search->setProperty("guideKey", GuideKeys::clientsSearch);
    m_search->setProperty(
        "guideText",
        QStringLiteral("Buscá clientes por nombre o por DNI/CUIT. También funciona con "
                       "el código de barras de la credencial."));
    // A new search changes which page fits, but not the title or the actions, so refresh is enough
    // and the bar is left alone.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setSearchText(text);
        refresh();
    });

    m_list->setObjectName(QStringLiteral("clientList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // Lets the view measure one card and use its size for all, which requires the delegate to give
    // every client the same height.
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setProperty("guideKey", GuideKeys::clientsCard);
    m_list->setProperty(
        "guideText", QStringLiteral("Tocá un cliente para ver su perfil, saldo, cuenta corriente y "
                                    "historial de compras."));
    // Both halves of a click, press and release, are handled in eventFilter. The viewport is
    // watched because an item view receives its mouse events there.
    m_list->viewport()->installEventFilter(this);
    m_pressTimer.setSingleShot(true);
    m_pressTimer.setInterval(kLongPressMs);
    // Runs while the button is still held. The flag keeps the release that follows from counting
    // as a tap on the same client.
    connect(&m_pressTimer, &QTimer::timeout, this, [this] {
        m_longPressed = true;
        pressClient(m_pressedRow);
    });

    auto *loading = new QWidget(m_stack);
    (new QVBoxLayout(loading))->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("clientsMessage"));
    // Database error texts also go through this label and are shown literally, with no markup read
    // from them.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setProperty("textRole", QStringLiteral("muted"));
    m_stack->addWidget(loading);
    m_stack->addWidget(m_message);
    m_stack->addWidget(m_list);

    m_add->setObjectName(QStringLiteral("addClient"));
    m_add->setIcon(themedIcon(IconKind::PersonAdd, IconTone::OnPrimary));
    m_add->setIconSize(QSize(28, 28));
    m_add->setFixedSize(60, 60);
    m_add->setToolTip(QStringLiteral("Nuevo Cliente"));
    m_add->setProperty("fab", true);
    m_add->setProperty("guideKey", GuideKeys::clientsNew);
    m_add->setProperty("guideText",
                       QStringLiteral("Cargá un cliente nuevo con sus datos y DNI/CUIT. Necesitás "
                                      "permiso de gestión de clientes."));
    // The radius is half of the fixed 60 pixels, which makes the button a circle; a new size needs
    // a new radius.
    m_add->setStyleSheet(QStringLiteral(
        "QToolButton { background: palette(highlight); border: none; border-radius: 30px; }"));
    // With no client given, the form opens for a new one.
    connect(m_add, &QToolButton::clicked, this,
            [this] { openClientForm(m_state, std::nullopt, this); });

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 0);
    body->setSpacing(12);
    body->addWidget(m_search);
    body->addWidget(m_stack, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addLayout(body, 1);

    connect(&m_state.clientList(), &StateHolderBase::changed, this,
            &ClientsDirectoryScreen::reload);
    // A change of permissions alters the bar and the add button, and also the cards, whose
    // delegate asks canManage; the cards have to be repainted for that, while the clients need no
    // reload.
    connect(&m_state.shell().permissions(), &StateHolderBase::changed, this, [this] {
        refreshBar();
        m_list->viewport()->update();
    });
    // Comes after the bar's buttons are created, because reload ends in refreshBar, which uses all
    // of them.
    reload();
    // The guide is optional: without an assistant instance the screen works the same and schedules
    // nothing.
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("clientes"), GuideTours::clients);
}

// A profile window runs its closing callback as it goes, and that callback uses this screen's
// state. Left to the QWidget destructor, the windows would go after this class's own members.
ClientsDirectoryScreen::~ClientsDirectoryScreen()
{
    deleteChildWindows(this);
}

// Asked afresh on each call and not cached, so a change of user or permissions takes effect at the
// next use.
bool ClientsDirectoryScreen::canManage() const
{
    return m_state.shell().permissions().hasPermission(QStringLiteral("clients.manage"));
}

// Reading the list may throw. The model then keeps the clients it had, but the error page covers
// them. The bar is refreshed in either case, outside the try block.
void ClientsDirectoryScreen::reload()
{
    try {
        m_model->setClients(m_state.clientList().value());
        refresh();
    } catch (const DatabaseError &error) {
        m_message->setText(QStringLiteral("Error: ") + error.message());
        m_stack->setCurrentWidget(m_message);
    }
    refreshBar();
}

// Picks the page from the model's two counts. The total is tested first, since an empty directory
// shows no rows either and would otherwise be reported as a search without results.
void ClientsDirectoryScreen::refresh()
{
    if (m_model->listedCount() == 0) {
        m_message->setText(
            QStringLiteral("Aún no hay clientes registrados. Usá el botón + para agregar uno."));
        m_stack->setCurrentWidget(m_message);
    } else if (m_model->rowCount() == 0) {
        m_message->setText(QStringLiteral("No se encontraron clientes con esa búsqueda."));
        m_stack->setCurrentWidget(m_message);
    } else {
        m_stack->setCurrentWidget(m_list);
    }
}

// Derives the whole bar from the selection mode, the number selected and the permission, so it can
// be called after any change, in any order. With two clients selected the title reads "2 clientes
// seleccionados"; with none, the delete action stays visible but disabled.
void ClientsDirectoryScreen::refreshBar()
{
    const bool selecting = m_model->selectionMode();
    const bool manage = canManage();
    const qsizetype selected = m_model->selected().size();
    m_bar->setTitle(selecting ? QStringLiteral("%1 clientes seleccionados").arg(selected)
                              : QStringLiteral("Directorio de clientes"));
    m_massDelete->setVisible(!selecting && manage);
    m_guide->setVisible(!selecting);
    m_selectAll->setVisible(selecting);
    m_cancelSelection->setVisible(selecting);
    m_deleteSelected->setVisible(selecting);
    m_deleteSelected->setEnabled(selected > 0);
    m_add->setVisible(manage);
    // The button floats over the page outside any layout, so it has to be kept above its siblings.
    m_add->raise();
}

// The way in and out of selection mode for the bar, the long press and a finished deletion. The
// model changes first because the bar reads it.
void ClientsDirectoryScreen::setSelectionMode(bool on, const QSet<qint64> &selected)
{
    m_model->setSelectionMode(on, selected);
    refreshBar();
}

// Rows out of range are ignored. The client is copied, so what follows does not depend on the
// model keeping its entry.
void ClientsDirectoryScreen::tapClient(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const Client client = m_model->clientAt(row);
    if (m_model->selectionMode()) {
        m_model->toggle(client.id);
        refreshBar();
        return;
    }
    // The profile is a window of its own and may close after this screen has gone, in which case
    // the guarded pointer reads null. Otherwise the list is invalidated, so that edits and
    // payments made in the profile reach the cards.
    QPointer<ClientsDirectoryScreen> self(this);
    openClientProfile(m_state, client, this, [self] {
        if (self)
            self->m_state.clientList().invalidate();
    });
}

// Called from the timer, some time after the press. The list may have become shorter since then,
// so the row is checked again, together with the permission. The pressed client becomes the first
// one selected.
void ClientsDirectoryScreen::pressClient(int row)
{
    if (row < 0 || row >= m_model->rowCount() || !canManage())
        return;
    setSelectionMode(true, {m_model->clientAt(row).id});
}

// Asks first, then deletes a single client whatever the selection holds. On failure the message is
// shown and the list is left as it is, with nothing invalidated.
void ClientsDirectoryScreen::confirmDeleteClient(const Client &client)
{
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Eliminar Cliente"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Eliminar"));
    dialog->setObjectName(QStringLiteral("deleteClientDialog"));
    paintConfirmRed(*dialog.get());
    dialog->addText(QStringLiteral("¿Estás seguro de que deseás eliminar a \"") + client.name
                    + QStringLiteral("\"?"));
    if (!dialog.exec())
        return;
    try {
        m_state.clients().deleteClient(client.id);
    } catch (const MessageError &error) {
        showSnackBar(this, QStringLiteral("No se pudo eliminar el cliente: ") + error.message(),
                     SnackKind::Error);
        return;
    }
    m_state.clientList().invalidate();
}

void ClientsDirectoryScreen::deleteSelectedClients()
{
    // The ids are copied before the dialog opens, so the clients deleted are exactly as many as
    // the dialog names, even if the selection changes in the meantime.
    const QList<qint64> ids(m_model->selected().cbegin(), m_model->selected().cend());
    const qsizetype n = ids.size();
    if (n == 0)
        return;
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Eliminar %1 clientes").arg(n),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Eliminar (%1)").arg(n));
    dialog->setObjectName(QStringLiteral("deleteClientsDialog"));
    paintConfirmRed(*dialog.get());
    dialog->addText(
        QStringLiteral(
            "Se eliminarán los %1 clientes seleccionados. Las ventas y los pagos históricos se "
            "conservan (el borrado es lógico y viaja a las otras terminales).")
            .arg(n));
    if (!dialog.exec())
        return;
    // A failure returns before the list is invalidated and before selection mode ends, so the
    // selection is still there for another try.
    try {
        m_state.clients().deleteClients(ids);
    } catch (const MessageError &error) {
        showSnackBar(this, QStringLiteral("No se pudo eliminar el cliente: ") + error.message(),
                     SnackKind::Error);
        return;
    }
    m_state.clientList().invalidate();
    setSelectionMode(false);
    showSnackBar(this, QStringLiteral("%1 clientes eliminados.").arg(n), SnackKind::Error);
}

// Tells taps, long presses and clicks on the delete mark apart. The timer starts on a left press
// over a client; a release while it still runs is a tap, and one after it has fired is the end of
// a long press. Presses and releases are consumed here, so the list view does not act on them.
bool ClientsDirectoryScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Over empty space indexAt gives an invalid index with row -1, for which the timer does
        // not start.
        m_pressedRow = m_list->indexAt(mouse->position().toPoint()).row();
        m_longPressed = false;
        if (m_pressedRow >= 0 && mouse->button() == Qt::LeftButton)
            m_pressTimer.start();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Has to be read before the timer is stopped. For the second release of a double click it
        // is false, since that one follows a double-click event and not a press, so a double click
        // counts as one tap.
        const bool tap = m_pressTimer.isActive();
        m_pressTimer.stop();
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        // A press on one client released over another does nothing.
        if (!tap || m_longPressed || index.row() != m_pressedRow || index.row() < 0)
            return true;
        // The delegate decides whether a delete mark is shown for this client; its area counts as
        // the mark just when it is, and otherwise belongs to the card.
        if (m_delegate->showsDelete(index)
            && ClientCardDelegate::deleteRect(m_list->visualRect(index))
                   .contains(mouse->position().toPoint()))
            confirmDeleteClient(m_model->clientAt(index.row()));
        else
            tapClient(index.row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keeps the add button 24 pixels from the right and bottom edges: in a screen of 800 by 600 its
// corner goes to 716, 516.
void ClientsDirectoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_add->move(width() - m_add->width() - 24, height() - m_add->height() - 24);
    m_add->raise();
}
