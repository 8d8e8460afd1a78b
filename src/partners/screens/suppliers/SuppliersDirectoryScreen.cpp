/*
 * Lists the suppliers as searchable cards and starts whatever can be done with them: buying,
 * paying, restocking, statements, editing and deletion. Three holders drive the screen: the
 * supplier list refills the model through reload(), the due purchases update the badge, and the
 * permissions go through refreshMode(), which sets the card layout and rebuilds the top bar. Card
 * buttons and the card menu both end in runAction() with a text key. Selection for bulk deletion
 * lives in m_selecting and m_selected, and a change to either must be passed on to the model and
 * the bar.
 */
#include "SuppliersDirectoryScreen.h"

#include "DuePurchasesDialog.h"
#include "RestockOrderDialog.h"
#include "SupplierDialogKit.h"
#include "SupplierFormScreen.h"
#include "SupplierHistoryDialog.h"
#include "SupplierPaymentDialog.h"
#include "SuppliersModel.h"
#include "partners/AddressSearchService.h"
#include "partners/screens/CardActionAnchors.h"
#include "partners/screens/CardListDelegate.h"
#include "partners/screens/purchases/PurchaseEntryScreen.h"
#include "partners/suppliers/SupplierInventorySync.h"
#include "partners/suppliers/SupplierRights.h"
#include "partners/suppliers/SupplierState.h"
#include "partners/suppliers/SupplierStatement.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "shell/SettingsAssist.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ModalDialog.h"
#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *barButton(IconKind icon, const QString &hint, const QString &name, QWidget *parent,
                       IconTone tone = IconTone::BarIcons)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, tone));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// A two-button question whose confirming button is red.
bool confirmDeletion(QWidget *over, const QString &title, const QString &text,
                     const QString &confirm)
{
    ModalDialog<ConfirmDialog> dialog(over, title, QStringLiteral("Cancelar"), confirm);
    dialog->setObjectName(QStringLiteral("supplierDeleteDialog"));
    dialog->addText(text);
    dialog->confirmButton()->setStyleSheet(QStringLiteral("color: white; background: #D32F2F;"));
    return dialog.exec();
}

} // namespace

SuppliersDirectoryScreen::SuppliersDirectoryScreen(SupplierState &state, QWidget *parent)
    : QWidget(parent), m_state(state), m_model(new SuppliersModel(this))
{
    setObjectName(QStringLiteral("suppliersDirectory"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new TopBar(QStringLiteral("Directorio de Proveedores"), this);
    layout->addWidget(m_bar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("suppliersSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar proveedor..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    // The search goes straight to the model, which does the filtering; the screen keeps no copy of
    // the query and reads the field again when it selects all visible suppliers.
    connect(m_search, &QLineEdit::textChanged, m_model, &SuppliersModel::setSearchQuery);
    body->addWidget(m_search);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("suppliersList"));
    m_list->setModel(m_model);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, the viewport gets mouse moves only while a button is held, so hovering
    // over a card would go unnoticed.
    m_list->setMouseTracking(true);
    // A scroll area's mouse and context menu events arrive at its viewport, so the filter has to
    // sit there and not on the list itself.
    m_list->viewport()->installEventFilter(this);
    m_delegate = new CardListDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    connect(m_delegate, &CardListDelegate::actionTriggered, this,
            [this](const QModelIndex &index, const QString &key) {
                // Held as a copy because the action may open a dialog with its own event loop, in
                // which reload() can replace the model's suppliers.
                const Supplier supplier = m_model->supplierAt(index.row());
                if (key == QLatin1String("menu")) {
                    // visualRect() is in viewport coordinates, so the button's rectangle is mapped
                    // from the viewport; its bottom left corner makes the menu drop down from the
                    // button.
                    const QRect rect = CardListDelegate::actionRect(m_list->visualRect(index),
                                                                    index, key, m_list->font());
                    showCardMenu(supplier, m_list->viewport()->mapToGlobal(rect.bottomLeft()));
                } else {
                    runAction(supplier, key);
                }
            });
    // Outside selection mode a click on the card itself does nothing; its buttons report through
    // the delegate's signal above.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (m_selecting)
            toggleSupplierSelection(m_model->supplierAt(index.row()).id);
    });
    // The tour points at the first card's purchase and restock controls (the actions menu in
    // the compact layout).
    auto *anchors = new CardActionAnchors(m_list);
    anchors->add(GuideKeys::suppliersPurchase,
                 {{QStringLiteral("comprar"),
                   QStringLiteral("Registrá una factura o remito de compra: suma stock y deuda al "
                                  "proveedor.")}});
    anchors->add(GuideKeys::suppliersRestock,
                 {{QStringLiteral("pedido"),
                   QStringLiteral("Generá un pedido de reposición con los productos con stock bajo "
                                  "de este proveedor y copialo para enviarlo.")},
                  {QStringLiteral("menu"),
                   QStringLiteral("Desde este menú generás pedidos de reposición, cargás compras y "
                                  "saldás deudas con el proveedor.")}});
    body->addWidget(m_list, 1);
    m_message = emptyListLabel(QString(), QStringLiteral("suppliersMessage"), this);
    body->addWidget(m_message, 1);
    layout->addLayout(body, 1);

    // The add button belongs to no layout: it floats over the list, and resizeEvent() places it in
    // the lower right corner.
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("suppliersAdd"));
    m_add->setProperty("guideKey", GuideKeys::suppliersNew);
    m_add->setProperty("guideText",
                       QStringLiteral("Cargá un proveedor nuevo con sus datos de contacto y "
                                      "condiciones comerciales."));
    m_add->setIcon(coloredIcon(IconKind::PersonAdd, Qt::white));
    m_add->setIconSize(QSize(26, 26));
    m_add->setFixedSize(56, 56);
    m_add->setStyleSheet(
        QStringLiteral("QToolButton { background: #FB8C00; border-radius: 28px; }"));
    connect(m_add, &QToolButton::clicked, this, [this] { openSupplierForm(std::nullopt); });

    connect(&m_state.liveSuppliers(), &StateHolderBase::changed, this,
            &SuppliersDirectoryScreen::reload);
    connect(&m_state.duePurchases(), &StateHolderBase::changed, this,
            &SuppliersDirectoryScreen::refreshDueBadge);
    connect(&m_state.shell().permissions(), &StateHolderBase::changed, this,
            &SuppliersDirectoryScreen::refreshMode);
    // The signals above report later changes only, so the first fill is done by hand.
    // refreshMode() also builds the first bar, including the due badge.
    reload();
    refreshMode();
    // There may be no assist instance, in which case the screen opens without scheduling its tour.
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("proveedores"), GuideTours::suppliers);
}

// Asked afresh at each use and never stored, so a changed permission counts from the next check
// on.
bool SuppliersDirectoryScreen::canManage() const
{
    return m_state.shell().permissions().hasPermission(kSuppliersManage);
}

// Measures the whole window, not this widget, and needs both limits: 900 x 550 is wide, while 1200
// x 549 is compact.
bool SuppliersDirectoryScreen::isWideLayout() const
{
    const QSize size = window()->size();
    return size.width() >= 900 && size.height() >= 550;
}

// Shows either the list or the message, never both. The choice depends on the full supplier list,
// not on the filtered rows, so a search without matches leaves an empty list and does not claim
// that there are no suppliers. On an exception the model is emptied too, so no old cards remain
// behind the error text.
void SuppliersDirectoryScreen::reload()
{
    try {
        const QList<Supplier> &suppliers = m_state.liveSuppliers().value();
        m_model->setSuppliers(suppliers);
        m_message->setText(
            QStringLiteral("Aún no tenés proveedores cargados. Tocá el botón de sincronizar o + "
                           "para agregar."));
        m_message->setVisible(suppliers.isEmpty());
        m_list->setVisible(!suppliers.isEmpty());
    } catch (const std::exception &e) {
        m_model->setSuppliers({});
        m_message->setText(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        m_message->show();
        m_list->hide();
    }
}

void SuppliersDirectoryScreen::refreshMode()
{
    // Losing the permission ends a running selection. cancelSelection() calls refreshMode() again,
    // but by then m_selecting is false, so the nested call goes no deeper and this one repeats the
    // same settings.
    if (!canManage() && m_selecting)
        cancelSelection();
    // Remembered so that resizeEvent() can tell when the layout crosses the limit.
    m_wide = isWideLayout();
    m_model->setMode({.wide = m_wide, .canManage = canManage(), .selecting = m_selecting});
    m_model->setSelectedIds(m_selected);
    m_add->setVisible(canManage());
    // Keeps the floating button above its sibling widgets, which would otherwise be able to cover
    // it.
    m_add->raise();
    rebuildBar();
}

void SuppliersDirectoryScreen::rebuildBar()
{
    // A bar button may be the one whose click led here: it goes once its event is over.
    for (QWidget *action : std::as_const(m_barActions)) {
        action->hide();
        // The old button lives on until the event loop deletes it; without its name, a lookup by
        // object name finds the new button and not this one.
        action->setObjectName(QString());
        action->deleteLater();
    }
    m_barActions.clear();
    // Both point into the widgets just given up. The badge pointer stays null through selection
    // mode, and refreshDueBadge() relies on that to know there is nothing to update.
    m_deleteSelected = nullptr;
    m_dueBadge = nullptr;
    const auto add = [this](QWidget *widget) {
        m_bar->addActionWidget(widget);
        m_barActions.append(widget);
    };
    if (m_selecting) {
        m_bar->setTitle(QString::number(m_selected.size())
                        + QStringLiteral(" proveedores seleccionados"));
        QToolButton *all = barButton(IconKind::Checklist,
                                     QStringLiteral("Seleccionar todo lo visible"),
                                     QStringLiteral("suppliersSelectAll"), m_bar);
        connect(all, &QToolButton::clicked, this,
                &SuppliersDirectoryScreen::selectAllVisibleSuppliers);
        add(all);
        QToolButton *cancel = barButton(IconKind::Close, QStringLiteral("Cancelar selección"),
                                        QStringLiteral("suppliersCancelSelection"), m_bar);
        connect(cancel, &QToolButton::clicked, this, &SuppliersDirectoryScreen::cancelSelection);
        add(cancel);
        m_deleteSelected =
            barButton(IconKind::DeleteForever, QStringLiteral("Eliminar seleccionados"),
                      QStringLiteral("suppliersDeleteSelected"), m_bar, IconTone::Error);
        // A selection started from the bar begins empty, so deletion stays disabled until a
        // supplier is picked; each toggle rebuilds the bar and sets this anew.
        m_deleteSelected->setEnabled(!m_selected.isEmpty());
        connect(m_deleteSelected, &QToolButton::clicked, this,
                &SuppliersDirectoryScreen::deleteSelectedSuppliers);
        add(m_deleteSelected);
        return;
    }
    m_bar->setTitle(QStringLiteral("Directorio de Proveedores"));
    if (canManage()) {
        QToolButton *bulk = barButton(IconKind::Checklist, QStringLiteral("Eliminar en masa"),
                                      QStringLiteral("suppliersBulkDelete"), m_bar);
        connect(bulk, &QToolButton::clicked, this, [this] { startSelection(std::nullopt); });
        add(bulk);
    }
    add(new ScreenGuideButton(GuideTours::suppliers, m_bar));
    QToolButton *due = barButton(IconKind::Receipt, QStringLiteral("Facturas por Vencer"),
                                 QStringLiteral("suppliersDue"), m_bar);
    connect(due, &QToolButton::clicked, this, [this] {
        // Read at the click, not when the bar is built, so the dialog gets the current purchases;
        // with none held it opens on an empty list.
        const std::optional<QList<PurchaseOrder>> &held = m_state.duePurchases().held();
        showDuePurchases(this, held.value_or(QList<PurchaseOrder>()));
    });
    // The badge is a child of the due button, so it moves and is deleted along with it. The offset
    // of 18 pixels puts it over the right edge of the button's 22 pixel icon.
    m_dueBadge = cashLabel(
        QString(), QStringLiteral("suppliersDueBadge"), due,
        QStringLiteral("background: #D32F2F; color: white; font-weight: bold; font-size: 10px;"
                       "border-radius: 8px; padding: 0 4px;"));
    m_dueBadge->setWordWrap(false);
    m_dueBadge->move(18, 0);
    add(due);
    if (canManage()) {
        QToolButton *sync = barButton(IconKind::Sync,
                                      QStringLiteral("Sincronizar desde Inventario"),
                                      QStringLiteral("suppliersSync"), m_bar);
        connect(sync, &QToolButton::clicked, this,
                &SuppliersDirectoryScreen::syncSuppliersFromInventory);
        add(sync);
    }
    // The new badge has no text yet, so its count must be filled in after each rebuild.
    refreshDueBadge();
}

void SuppliersDirectoryScreen::refreshDueBadge()
{
    if (!m_dueBadge)
        return;
    qsizetype count = 0;
    try {
        count = m_state.duePurchases().value().size();
    } catch (const std::exception &) {
        count = 0; // the badge shows only a loaded list
    }
    m_dueBadge->setText(QString::number(count));
    // No layout sizes the badge, so it has to be fitted by hand when the count grows, say from 9
    // to 10.
    m_dueBadge->adjustSize();
    m_dueBadge->setVisible(count > 0);
}

void SuppliersDirectoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps a 24 pixel margin to the right and bottom edges. In a screen of 1000 x 700 the 56
    // pixel button lands at 920, 620.
    m_add->move(width() - m_add->width() - 24, height() - m_add->height() - 24);
    // The mode is refreshed only when the layout switches between wide and compact; doing it for
    // each resize step would rebuild the bar every time.
    if (isWideLayout() != m_wide)
        refreshMode();
}

bool SuppliersDirectoryScreen::eventFilter(QObject *watched, QEvent *event)
{
    // A right click (the desktop's long press) starts the selection with that supplier.
    if (watched == m_list->viewport() && event->type() == QEvent::ContextMenu) {
        const QModelIndex index = m_list->indexAt(static_cast<QContextMenuEvent *>(event)->pos());
        if (index.isValid() && canManage())
            startSelection(m_model->supplierAt(index.row()).id);
        // Swallowed even over empty space or without the permission, so the event goes no further
        // in those cases either.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Offers the actions the user may run and stores each one's key in its menu entry, so a choice
// takes the same path through runAction() as a card button. Closing the menu without a choice
// yields null and runs nothing.
void SuppliersDirectoryScreen::showCardMenu(const Supplier &supplier, const QPoint &at)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("supplierCardMenu"));
    for (const SupplierCardAction &action : supplierCardActions()) {
        if (action.needsManage && !canManage())
            continue;
        QAction *entry = menu.addAction(action.menuText);
        entry->setData(action.key);
    }
    QPointer<SuppliersDirectoryScreen> self(this);
    const QAction *chosen = menu.exec(at);
    if (chosen && self)
        runAction(supplier, chosen->data().toString());
}

// Maps an action key to its dialog or task. The keys are matched as exact text, so one added to
// the card actions needs a branch here as well; a key without a branch does nothing.
void SuppliersDirectoryScreen::runAction(const Supplier &supplier, const QString &key)
{
    if (key == QLatin1String("pdf")) {
        // The statement finishes later, when the screen may be gone, so the callback holds a
        // guarded pointer and not this. An empty error text means success, which shows no message.
        QPointer<SuppliersDirectoryScreen> self(this);
        whenDone(this, exportSupplierStatement(supplier), [self](const QString &error) {
            if (self && !error.isEmpty())
                showSnackBar(self,
                             QStringLiteral("No se pudo generar el estado de cuenta: ") + error,
                             SnackKind::Error);
        });
    } else if (key == QLatin1String("pedido")) {
        try {
            showRestockOrder(this, supplier.name);
        } catch (const std::exception &e) {
            showSnackBar(this, actionFailureText(QStringLiteral("generar el pedido"), e),
                         SnackKind::Error);
        }
    } else if (key == QLatin1String("pagar")) {
        showSupplierPaymentDialog(this, supplier);
    } else if (key == QLatin1String("comprar")) {
        ModalDialog<PurchaseEntryScreen> entry(supplier, this);
        entry.exec();
    } else if (key == QLatin1String("historial")) {
        showSupplierHistory(this, supplier);
    } else if (key == QLatin1String("editar")) {
        openSupplierForm(supplier);
    } else if (key == QLatin1String("eliminar")) {
        confirmDeleteSupplier(supplier);
    } else if (key == QLatin1String("mapa")) {
        ::verifyAddressInMaps(supplier.address.value_or(QString()));
    }
}

// No supplier means a new one, otherwise the given one is edited. The result is not needed: the
// list is refilled when the supplier holder reports a change.
void SuppliersDirectoryScreen::openSupplierForm(const std::optional<Supplier> &supplier)
{
    ModalDialog<SupplierFormScreen> form(supplier, this);
    form.exec();
}

void SuppliersDirectoryScreen::startSelection(std::optional<qint64> firstId)
{
    if (!canManage())
        return;
    m_selecting = true;
    // Starting again drops the earlier choice: a right click during a selection leaves just that
    // supplier picked.
    m_selected.clear();
    if (firstId)
        m_selected.insert(*firstId);
    refreshMode();
}

void SuppliersDirectoryScreen::toggleSupplierSelection(qint64 id)
{
    // remove() tells whether the id was there, so one test does both ways: the first click on a
    // supplier adds it, the second takes it out. The bar is rebuilt for the count in its title and
    // the state of the delete button.
    if (!m_selected.remove(id))
        m_selected.insert(id);
    m_model->setSelectedIds(m_selected);
    rebuildBar();
}

void SuppliersDirectoryScreen::selectAllVisibleSuppliers()
{
    // Visible means matching the search, including cards scrolled out of view. The ids are added
    // to the selection, so suppliers picked under an earlier search stay selected.
    const std::optional<QList<Supplier>> &held = m_state.liveSuppliers().held();
    for (const Supplier &supplier :
         filterSuppliers(held.value_or(QList<Supplier>()), m_search->text().toLower()))
        m_selected.insert(supplier.id);
    m_model->setSelectedIds(m_selected);
    rebuildBar();
}

void SuppliersDirectoryScreen::cancelSelection()
{
    // Must be cleared before refreshMode(), which calls back here while a selection is running
    // without the permission; the other order would recurse without end.
    m_selecting = false;
    m_selected.clear();
    refreshMode();
}

void SuppliersDirectoryScreen::confirmDeleteSupplier(const Supplier &supplier)
{
    // The question runs its own event loop, in which this screen may be destroyed. The pointer is
    // therefore tested after the answer and before any member is used.
    QPointer<SuppliersDirectoryScreen> self(this);
    if (!confirmDeletion(this, QStringLiteral("Eliminar Proveedor"),
                         QStringLiteral("¿Estás seguro de que deseás eliminar a \"") + supplier.name
                             + QStringLiteral("\"?"),
                         QStringLiteral("Eliminar"))
        || !self)
        return;
    try {
        m_state.repository().deleteSupplier(supplier.id);
    } catch (const std::exception &e) {
        showSnackBar(this, actionFailureText(QStringLiteral("eliminar el proveedor"), e),
                     SnackKind::Error);
        return;
    }
    showSnackBar(this,
                 QStringLiteral("Proveedor \"") + supplier.name + QStringLiteral("\" eliminado."),
                 SnackKind::Error);
}

void SuppliersDirectoryScreen::deleteSelectedSuppliers()
{
    const qsizetype n = m_selected.size();
    if (n == 0)
        return;
    // Taken before the question because cancelSelection() empties the set, and the closing message
    // still needs the number.
    const QString count = QString::number(n);
    QPointer<SuppliersDirectoryScreen> self(this);
    if (!confirmDeletion(
            this, QStringLiteral("Eliminar ") + count + QStringLiteral(" proveedores"),
            QStringLiteral("Se eliminarán los ") + count
                + QStringLiteral(
                    " proveedores seleccionados. Las facturas de compra y los pagos "
                    "históricos se conservan (el borrado es lógico y viaja a las otras "
                    "terminales)."),
            QStringLiteral("Eliminar (") + count + QLatin1Char(')'))
        || !self)
        return;
    try {
        m_state.repository().deleteSuppliers(m_selected.values());
    } catch (const std::exception &e) {
        showSnackBar(this, actionFailureText(QStringLiteral("eliminar los proveedores"), e),
                     SnackKind::Error);
        // Leaves the selection as it was, so the user can try again without picking the suppliers
        // anew.
        return;
    }
    cancelSelection();
    showSnackBar(this, count + QStringLiteral(" proveedores eliminados."), SnackKind::Error);
}

void SuppliersDirectoryScreen::syncSuppliersFromInventory()
{
    // Two separate steps, as their failures mean different things: without a product list there is
    // nothing to work from and a plain notice is enough, while a failure in reading the suppliers
    // or creating new ones is shown as an error with its cause.
    QList<Product> products;
    try {
        products = m_state.catalog().liveProducts().value();
    } catch (const std::exception &) {
        showSnackBar(this, QStringLiteral("No hay productos disponibles para sincronizar."));
        return;
    }
    try {
        const int created = createSuppliersFromProducts(m_state.repository(), products,
                                                        m_state.liveSuppliers().value());
        showSnackBar(this, inventorySyncMessage(created), SnackKind::Success);
    } catch (const std::exception &e) {
        showSnackBar(this, actionFailureText(QStringLiteral("sincronizar los proveedores"), e),
                     SnackKind::Error);
    }
}
