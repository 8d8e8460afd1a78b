/*
 * Collects a supplier purchase in one draft and books it. Product clicks, barcode entry, the line
 * editor, the payment and due date controls, the file dialog and the invoice reader change
 * m_draft, and refreshDetail() then redraws the detail pane from it. savePurchase() turns the
 * draft into a request for the repository and closes the screen. The two panes are built once and
 * moved between a side-by-side page and a tab page as the width changes, so their contents survive
 * a resize.
 */
#include "PurchaseEntryScreen.h"

#include "PurchaseEntryDialogs.h"
#include "PurchaseLineEditor.h"
#include "PurchaseLinesModel.h"
#include "PurchaseProductsModel.h"
#include "partners/invoicereader/InvoiceReaderHook.h"
#include "partners/screens/CardListDelegate.h"
#include "partners/screens/suppliers/SupplierDialogKit.h"
#include "partners/suppliers/SupplierState.h"

#include "catalog/CatalogState.h"
#include "data/Money.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/FileDialogs.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width from which placePanes() uses two columns: 800 is side by side, 799 is tabs.
constexpr int kSideBySideWidth = 800;

// Builds a list whose rows act through their delegate rather than by selection. The delegate is
// handed back through the last parameter because the caller still has to connect its
// actionTriggered signal.
QListView *cardList(QAbstractItemModel *model, const QString &name, QWidget *parent,
                    CardListDelegate **delegate)
{
    auto *view = new QListView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setFrameShape(QFrame::NoFrame);
    // Lets the view measure one row and reuse that height, which holds only while the rows are
    // equally tall; the purchase lines switch it off again.
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, the view gets mouse moves only while a button is held down, so nothing
    // could follow the pointer over a row.
    view->setMouseTracking(true);
    *delegate = new CardListDelegate(view);
    view->setItemDelegate(*delegate);
    return view;
}

QPushButton *scanButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(themedIcon(IconKind::Scanner, IconTone::Primary), text, parent);
    button->setObjectName(name);
    button->setProperty("variant", QStringLiteral("tonal"));
    // Decided once, when the button is made: a reader installed while the screen is open does not
    // bring the button up.
    button->setVisible(InvoiceReaderHook::instance() != nullptr);
    return button;
}

// The file's name: the part of the path after the last "/" or "\".
QString attachedFileName(const QString &path)
{
    // For "C:/docs/fac.pdf" the last "/" is at 7 and there is no "\" (-1), so the text from 8 on
    // is "fac.pdf". With neither separator the larger index is -1 and the whole path is returned.
    return path.mid(
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

} // namespace

PurchaseEntryScreen::PurchaseEntryScreen(const Supplier &supplier, QWidget *parent)
    : QDialog(parent),
      m_supplier(supplier),
      m_products(new PurchaseProductsModel(this)),
      m_lines(new PurchaseLinesModel(this))
{
    setObjectName(QStringLiteral("purchaseEntry"));
    const QString title = QStringLiteral("Cargar Compra: ") + supplier.name;
    setWindowTitle(title);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new TopBar(title, this);
    QPushButton *barScan = scanButton(QStringLiteral("Escanear Factura / Remito"),
                                      QStringLiteral("purchaseBarScan"), bar);
    bar->addActionWidget(barScan);
    connect(barScan, &QPushButton::clicked, this, [this] { importScannedPurchase(); });
    outer->addWidget(bar);

    // Both panes start as children of the screen itself, which placePanes() takes as the sign that
    // they have not been placed yet. They must exist before loadProducts() and refreshDetail(),
    // which write into their widgets.
    m_productPane = buildProductPane();
    m_detailPane = buildDetailPane();
    m_sideBySide = new QWidget(this);
    auto *sides = new QHBoxLayout(m_sideBySide);
    sides->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("purchaseTabs"));
    auto *stackHost = new QWidget(this);
    m_stack = new QStackedLayout(stackHost);
    m_stack->addWidget(m_sideBySide);
    m_stack->addWidget(m_tabs);
    outer->addWidget(stackHost, 1);

    const QSize window = windowSizeOf(parent);
    // Leaves 40 pixels of the window free but never goes below 640 by 480: a 1280 by 800 window
    // gives 1240 by 760, while a 600 wide one gives 640 and therefore tabs.
    resize(std::max(640, window.width() - 40), std::max(480, window.height() - 40));
    connect(&SupplierState::instance().catalog().liveProducts(), &StateHolderBase::changed, this,
            &PurchaseEntryScreen::loadProducts);
    // The signal above reports later changes only, so the first load is made by hand. placePanes()
    // comes last because it reads the width set by resize().
    loadProducts();
    refreshDetail();
    placePanes();
}

QWidget *PurchaseEntryScreen::buildProductPane()
{
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("purchaseProductPane"));
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(16, 12, 16, 12);
    if (InvoiceReaderHook::instance()) {
        QFrame *banner = tintedBox(QStringLiteral("purchaseOcrBanner"), appliedTheme().primary,
                                   pane);
        auto *row = new QHBoxLayout(banner);
        auto *texts = new QVBoxLayout;
        texts->addWidget(cashLabel(QStringLiteral("Lector Inteligente de Facturas (OCR)"),
                                   QString(), banner, QStringLiteral("font-weight: bold;")));
        texts->addWidget(
            cashLabel(QStringLiteral("Carga automática desde fotos o PDF con edición manual."),
                      QString(), banner));
        row->addLayout(texts, 1);
        QPushButton *scan = scanButton(QStringLiteral("Escanear"),
                                       QStringLiteral("purchaseBannerScan"), banner);
        connect(scan, &QPushButton::clicked, this, [this] { importScannedPurchase(); });
        row->addWidget(scan);
        layout->addWidget(banner);
    }
    m_search = new QLineEdit(pane);
    m_search->setObjectName(QStringLiteral("purchaseSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar o pistolear código..."));
    m_search->addAction(themedIcon(IconKind::Scanner, IconTone::Muted), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    // Typing filters the list at once, while Enter is treated as a complete barcode by
    // submitSearch(). A scanner that types the code and ends with Enter needs no other handling.
    connect(m_search, &QLineEdit::textChanged, m_products, &PurchaseProductsModel::setSearchText);
    connect(m_search, &QLineEdit::returnPressed, this, &PurchaseEntryScreen::submitSearch);
    layout->addWidget(m_search);
    CardListDelegate *delegate = nullptr;
    m_productList = cardList(m_products, QStringLiteral("purchaseProducts"), pane, &delegate);
    // The action key is ignored: whichever action of a product card is triggered adds that
    // product.
    connect(delegate, &CardListDelegate::actionTriggered, this,
            [this](const QModelIndex &index, const QString &) {
                addProduct(m_products->productAt(index.row()));
            });
    layout->addWidget(m_productList, 1);
    m_productsError = emptyListLabel(QString(), QStringLiteral("purchaseProductsError"), pane);
    m_productsError->hide();
    layout->addWidget(m_productsError, 1);
    return pane;
}

QWidget *PurchaseEntryScreen::buildDetailPane()
{
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("purchaseDetailPane"));
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(16, 12, 16, 12);
    auto *header = new QHBoxLayout;
    m_invoiceNumber = new QLineEdit(pane);
    m_invoiceNumber->setObjectName(QStringLiteral("purchaseInvoiceNumber"));
    m_invoiceNumber->setPlaceholderText(QStringLiteral("Nº Factura / Remito"));
    // textEdited fires for the user's typing only, so the setText() in refreshDetail() does not
    // come back here.
    connect(m_invoiceNumber, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_draft.invoiceNumber = text; });
    header->addWidget(m_invoiceNumber, 1);
    header->addWidget(cashLabel(QStringLiteral("Pago"), QString(), pane));
    m_payment = new QComboBox(pane);
    m_payment->setObjectName(QStringLiteral("purchasePayment"));
    // The methods are added before the handler is connected. Adding the first one changes the
    // current text, and the handler would call refreshDetail() while the due row, the total and
    // other widgets it writes to are still unset.
    m_payment->addItems(kPurchasePaymentMethods);
    connect(m_payment, &QComboBox::currentTextChanged, this, [this](const QString &method) {
        m_draft.paymentMethod = method;
        refreshDetail();
    });
    header->addWidget(m_payment);
    layout->addLayout(header);

    m_dueRow = new QWidget(pane);
    auto *due = new QHBoxLayout(m_dueRow);
    due->setContentsMargins(0, 0, 0, 0);
    m_dueButton = cashButton(QString(), QStringLiteral("purchaseDueDate"), QStringLiteral("tonal"),
                             m_dueRow);
    connect(m_dueButton, &QPushButton::clicked, this, &PurchaseEntryScreen::pickDueDate);
    due->addWidget(m_dueButton);
    m_dueClear = new QToolButton(m_dueRow);
    m_dueClear->setObjectName(QStringLiteral("purchaseDueClear"));
    m_dueClear->setIcon(themedIcon(IconKind::Close));
    m_dueClear->setAutoRaise(true);
    connect(m_dueClear, &QToolButton::clicked, this, [this] { setDueDate(std::nullopt); });
    due->addWidget(m_dueClear);
    due->addStretch(1);
    layout->addWidget(m_dueRow);

    auto *files = new QHBoxLayout;
    QPushButton *scan = scanButton(QStringLiteral("Escanear OCR"),
                                   QStringLiteral("purchaseDetailScan"), pane);
    connect(scan, &QPushButton::clicked, this, [this] { importScannedPurchase(); });
    files->addWidget(scan);
    QPushButton *attach = cashButton(QStringLiteral("Adjuntar"), QStringLiteral("purchaseAttach"),
                                     QStringLiteral("tonal"), pane);
    attach->setIcon(themedIcon(IconKind::Upload, IconTone::Primary));
    connect(attach, &QPushButton::clicked, this, &PurchaseEntryScreen::attachPurchaseReceipt);
    files->addWidget(attach);
    m_attachment = cashLabel(QString(), QStringLiteral("purchaseAttachment"), pane);
    m_attachment->setWordWrap(false);
    files->addWidget(m_attachment, 1);
    layout->addLayout(files);

    CardListDelegate *delegate = nullptr;
    m_lineList = cardList(m_lines, QStringLiteral("purchaseLines"), pane, &delegate);
    // Undoes the setting made by cardList(), so each line is measured for itself and may have its
    // own height.
    m_lineList->setUniformItemSizes(false);
    connect(delegate, &CardListDelegate::actionTriggered, this,
            [this](const QModelIndex &index, const QString &key) {
                // "edit" is the one key told apart; any other action on a line removes it.
                if (key == QLatin1String("edit"))
                    editLine(index.row());
                else
                    removeLine(index.row());
            });
    layout->addWidget(m_lineList, 1);
    m_noLines =
        emptyListLabel(QStringLiteral("Agregá productos desde la izquierda o escaneá una factura"),
                       QStringLiteral("purchaseNoLines"), pane);
    layout->addWidget(m_noLines, 1);

    auto *footer = new QHBoxLayout;
    footer->addWidget(cashLabel(QStringLiteral("TOTAL COMPRA:"), QString(), pane,
                                QStringLiteral("font-weight: bold; font-size: 16px;")));
    m_total = cashLabel(QString(), QStringLiteral("purchaseTotal"), pane,
                        QStringLiteral("font-weight: bold; font-size: 20px;"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer->addWidget(m_total, 1);
    layout->addLayout(footer);
    m_book = new QPushButton(themedIcon(IconKind::Check, IconTone::OnPrimary),
                             QStringLiteral("ASENTAR INGRESO Y SUMAR STOCK"), pane);
    m_book->setObjectName(QStringLiteral("purchaseBook"));
    m_book->setProperty("variant", QStringLiteral("filled"));
    m_book->setMinimumHeight(46);
    connect(m_book, &QPushButton::clicked, this, &PurchaseEntryScreen::savePurchase);
    layout->addWidget(m_book);
    return pane;
}

bool PurchaseEntryScreen::isSideBySide() const
{
    return m_stack->currentWidget() == m_sideBySide;
}

void PurchaseEntryScreen::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placePanes();
}

// Puts the two panes on the page that fits the current width. The same pane widgets are reparented
// each time, so the search text, scroll position and typed invoice number are kept.
void PurchaseEntryScreen::placePanes()
{
    const bool wide = width() >= kSideBySideWidth;
    // Most resizes stop here because the layout already fits. The parent test matters on the first
    // call: the stack starts on the side-by-side page, so a wide screen would otherwise return
    // before the panes were ever put into it.
    if (wide == isSideBySide() && m_productPane->parentWidget() != this)
        return;
    if (wide) {
        // clear() takes the pages out of the tab widget without deleting them, so the panes can be
        // added to the row next.
        m_tabs->clear();
        auto *sides = static_cast<QHBoxLayout *>(m_sideBySide->layout());
        sides->addWidget(m_productPane, 1);
        // The divider is made on the first wide layout and found by its name afterwards. Adding it
        // again between the panes moves it there, since it stayed in the row while the panes were
        // in the tabs.
        auto *divider = m_sideBySide->findChild<QFrame *>(QStringLiteral("purchaseDivider"));
        if (!divider) {
            divider = new QFrame(m_sideBySide);
            divider->setObjectName(QStringLiteral("purchaseDivider"));
            divider->setFrameShape(QFrame::VLine);
        }
        sides->addWidget(divider);
        sides->addWidget(m_detailPane, 1);
        // Reparenting hides a widget, and the tab widget hides the page that is not current, so
        // both panes have to be shown explicitly.
        m_productPane->show();
        m_detailPane->show();
        m_stack->setCurrentWidget(m_sideBySide);
    } else {
        m_tabs->addTab(m_productPane, themedIcon(IconKind::Search), QStringLiteral("Productos"));
        m_tabs->addTab(m_detailPane, themedIcon(IconKind::Receipt),
                       QStringLiteral("Detalle Compra"));
        // The tab bar deletes its tab buttons with their tabs, so each layout change makes one.
        m_linesBadge =
            cashLabel(QString(), QStringLiteral("purchaseLinesBadge"), m_tabs,
                      QStringLiteral("background: #D32F2F; color: white; font-weight: bold; "
                                     "border-radius: 9px; padding: 0 6px;"));
        m_linesBadge->setWordWrap(false);
        m_tabs->tabBar()->setTabButton(1, QTabBar::RightSide, m_linesBadge);
        m_stack->setCurrentWidget(m_tabs);
    }
    // A badge made just above is still empty, and whether it shows depends on the page chosen, so
    // the detail is redrawn after the switch.
    refreshDetail();
}

// Takes the live catalogue into the product list, at the start and on every change signal. Reading
// the value may throw; the message then replaces the list in the pane, and the next successful
// load brings the list back.
void PurchaseEntryScreen::loadProducts()
{
    QString error;
    try {
        m_products->setProducts(SupplierState::instance().catalog().liveProducts().value());
    } catch (const std::exception &e) {
        m_products->setProducts({}); // the scan and the barcode then work with no products
        error = QStringLiteral("Error: ") + QString::fromUtf8(e.what());
    }
    m_productsError->setText(error);
    m_productsError->setVisible(!error.isEmpty());
    m_productList->setVisible(error.isEmpty());
}

// Finds a product by id and returns a copy, which stays valid when the model is reloaded. An id
// that is not in the list gives nullopt.
std::optional<Product> PurchaseEntryScreen::liveProduct(qint64 id) const
{
    for (const Product &product : m_products->products()) {
        if (product.id == id)
            return product;
    }
    return std::nullopt;
}

void PurchaseEntryScreen::submitSearch()
{
    const QString text = m_search->text().trimmed();
    if (text.isEmpty())
        return;
    const Product *product = m_products->productWithBarcode(text);
    // An unknown code leaves the text in place, where it goes on filtering the list.
    if (!product)
        return;
    // Copied before the field is cleared: clear() emits textChanged, which runs setSearchText() on
    // the model the pointer came from, and the pointer might not outlive that.
    const Product found = *product;
    m_search->clear();
    addProduct(found);
    // Returns the focus to the field so that the next code can be scanned straight away.
    m_search->setFocus();
}

void PurchaseEntryScreen::addProduct(const Product &product)
{
    std::optional<QString> sku;
    // The flag alone is not enough: a product marked as having variants but with none listed is
    // added without a sku instead of opening an empty choice. Cancelling the choice adds nothing.
    if (product.hasVariants && product.variants && !product.variants->isEmpty()) {
        sku = chooseVariant(this, product);
        if (!sku)
            return;
    }
    addPurchaseLine(m_draft, product, sku);
    refreshDetail();
}

void PurchaseEntryScreen::editLine(int row)
{
    if (row < 0 || row >= m_draft.lines.size())
        return;
    // The editor works on copies of the line and of the new sale prices. Both are written back
    // together after it is accepted, so cancelling leaves the draft untouched.
    PurchaseItem line = m_draft.lines[row];
    // A line without a product id, or whose product is no longer in the list, is edited with no
    // product.
    const std::optional<Product> product = line.productId ? liveProduct(*line.productId)
                                                          : std::nullopt;
    // The editor runs its own event loop, in which this screen may be deleted. The pointer then
    // turns null, and the members must not be touched.
    QPointer<PurchaseEntryScreen> self(this);
    QHash<qint64, double> prices = m_draft.newSalePrices;
    if (!editPurchaseLine(this, line, product, prices) || !self)
        return;
    m_draft.lines[row] = line;
    m_draft.newSalePrices = prices;
    refreshDetail();
}

void PurchaseEntryScreen::removeLine(int row)
{
    if (row < 0 || row >= m_draft.lines.size())
        return;
    m_draft.lines.removeAt(row);
    refreshDetail();
}

void PurchaseEntryScreen::attachPurchaseReceipt()
{
    const std::optional<QString> path = FileDialogs::instance().openFile(
        this, QStringLiteral("Adjuntar comprobante"), QString(),
        QStringLiteral("Comprobantes (*.pdf *.png *.jpg *.jpeg *.webp *.bmp)"));
    if (!path)
        return;
    // Just the path is kept in the draft, and a second choice replaces the first.
    m_draft.receiptAttachmentPath = *path;
    refreshDetail();
}

void PurchaseEntryScreen::pickDueDate()
{
    // Opens on the due date already set, or 30 days from today when there is none.
    const QDate start = m_draft.dueDate ? m_draft.dueDate->toLocalQDateTime().date()
                                        : DateTime::now().toLocalQDateTime().date().addDays(30);
    QPointer<PurchaseEntryScreen> self(this);
    const std::optional<QDate> day = chooseDueDate(this, start);
    // Stored as a local date because refreshDetail() and the line above read it back in local
    // time; the day shown is then the day picked.
    if (day && self)
        setDueDate(DateTime::fromLocal(day->year(), day->month(), day->day()));
}

void PurchaseEntryScreen::setDueDate(std::optional<DateTime> dueDate)
{
    m_draft.dueDate = dueDate;
    refreshDetail();
}

// A coroutine: it is suspended while the reader works and resumes with the result, or with
// nothing, in which case the draft stays as it is.
QCoro::Task<> PurchaseEntryScreen::importScannedPurchase()
{
    InvoiceReaderHook *reader = InvoiceReaderHook::instance();
    if (!reader)
        co_return;
    // The screen may be closed and deleted during the wait, so it is checked after co_await before
    // any member is used. The supplier, products and attachment path are local copies for the same
    // reason: they live in the coroutine and not in the screen.
    QPointer<PurchaseEntryScreen> self(this);
    const Supplier supplier = m_supplier;
    const QList<Product> products = m_products->products();
    const std::optional<QString> attached = m_draft.receiptAttachmentPath;
    std::optional<ScannedPurchase> scanned = co_await reader->readInvoice(this, supplier, products,
                                                                          attached);
    if (!self || !scanned)
        co_return;
    try {
        // Runs before the merge, so that when storing the new products fails the draft has taken
        // in nothing from the scan.
        saveScannedProducts(SupplierState::instance().catalog().products(), *scanned);
    } catch (const std::exception &e) {
        showSnackBar(this,
                     failureText(QStringLiteral("guardar los productos nuevos de la factura"), e),
                     SnackKind::Error);
        co_return;
    }
    mergeScannedPurchase(m_draft, *scanned);
    refreshDetail();
    // Counts the scanned items, not the lines of the draft: five items scanned into a draft that
    // already had two lines are announced as 5.
    showSnackBar(this,
                 QStringLiteral("¡Se cargaron %1 productos desde la factura escaneada!")
                     .arg(scanned->items.size()),
                 SnackKind::Success);
}

// Books the draft. An empty draft returns false without a message; a failed booking shows one and
// keeps the draft and the screen, so the user can try again.
bool PurchaseEntryScreen::savePurchase()
{
    if (m_draft.lines.isEmpty())
        return false;
    // Disabled before the booking starts, and enabled again here only when it throws.
    m_book->setEnabled(false);
    PurchaseRequest request = purchaseRequest(m_draft, m_supplier);
    try {
        SupplierState::instance().repository().registerPurchase(request);
    } catch (const std::exception &e) {
        m_book->setEnabled(true);
        showSnackBar(this, actionFailureText(QStringLiteral("registrar la compra"), e),
                     SnackKind::Error);
        return false;
    }
    // Shown over the parent because this screen closes on the next step and would take the message
    // with it. Without a parent there is no message.
    if (parentWidget())
        showSnackBar(parentWidget(),
                     QStringLiteral("¡Stock actualizado y compra registrada con éxito!"),
                     SnackKind::Success);
    accept();
    return true;
}

// Writes the draft into the detail widgets. Code that changes the draft calls this afterwards;
// otherwise the total, the line list and the buttons would show the old state. It may run before
// the first tab layout, when there is no badge.
void PurchaseEntryScreen::refreshDetail()
{
    // Written only when different, since setText() would move the cursor to the end.
    if (m_invoiceNumber->text() != m_draft.invoiceNumber)
        m_invoiceNumber->setText(m_draft.invoiceNumber);
    const bool onAccount = m_draft.paymentMethod == kCurrentAccount;
    // Another payment method only hides the row. The date stays in the draft and shows again when
    // the current account is chosen.
    m_dueRow->setVisible(onAccount);
    if (m_draft.dueDate) {
        const QDate day = m_draft.dueDate->toLocalQDateTime().date();
        // Day and month are not padded: 5 March 2025 reads "Vence: 5/3/2025".
        m_dueButton->setText(
            QStringLiteral("Vence: %1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year()));
    } else {
        m_dueButton->setText(QStringLiteral("Vencimiento"));
    }
    m_dueClear->setVisible(m_draft.dueDate.has_value());
    const bool attached = m_draft.receiptAttachmentPath.has_value();
    m_attachment->setText(attached ? QStringLiteral("Adjunto: ")
                                         + attachedFileName(*m_draft.receiptAttachmentPath)
                                   : QStringLiteral("Sin comprobante"));
    m_attachment->setStyleSheet(
        QStringLiteral("font-size: 11px; font-weight: bold; color: %1;")
            .arg(cssColor(attached ? appliedTheme().primary : appliedTheme().mutedText)));
    m_lines->setLines(m_draft.lines);
    const bool hasLines = !m_draft.lines.isEmpty();
    m_lineList->setVisible(hasLines);
    m_noLines->setVisible(!hasLines);
    m_total->setText(moneyText(purchaseTotal(m_draft)));
    // The same condition savePurchase() tests first, so the button is off while there is nothing
    // to book.
    m_book->setEnabled(hasLines);
    // Null until the first tab layout, and again once the tab bar has deleted the badge with its
    // tab.
    if (m_linesBadge) {
        m_linesBadge->setText(QString::number(m_draft.lines.size()));
        m_linesBadge->setVisible(hasLines && !isSideBySide());
    }
}
