/*
 * Shows which live products have to be reordered, or a single message when there are none or the
 * list can't be read. The constructor builds the widgets for all three cases once, and reload()
 * fills them and decides which are visible. It runs once at the start and again on each change of
 * the live product list. Rows carry only display data and the product's id; a click looks the
 * product up again by that id and opens it in an editor window.
 */
#include "StockAlertsCard.h"

#include "StockAlertDelegate.h"
#include "TileButtons.h"
#include "catalog/CatalogState.h"
#include "catalog/inventory/StockAlerts.h"
#include "catalog/screens/editor/ProductEditorScreen.h"

#include "data/MessageError.h"
#include "ui/Icons.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QListWidget>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

StockAlertsCard::StockAlertsCard(CatalogState &catalog, QWidget *parent)
    : QWidget(parent), m_catalog(catalog)
{
    setObjectName(QStringLiteral("stockAlertsCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new TopBar(QStringLiteral("Alertas de Reposición"), this);
    // A bar tinted with red at 20 % (opaque: the bar's shadow would show through), its title in
    // the text colour.
    const QColor page = palette().color(QPalette::Window);
    const QColor red(0xE5, 0x39, 0x35);
    // Mixes the two colours per channel. On a white page the red channel becomes 255 * 0.8 + 229 *
    // 0.2 = 249.8 and the green 255 * 0.8 + 57 * 0.2 = 215.4, a pale opaque red.
    const auto tint = [](double under, double over) { return under * 0.8 + over * 0.2; };
    const QColor barColor = QColor::fromRgbF(float(tint(page.redF(), red.redF())), float(tint(page.greenF(), red.greenF())),
                                             float(tint(page.blueF(), red.blueF())));
    bar->setStyleSheet(QStringLiteral("QFrame#topBar { background: %1; } QLabel#topBarTitle { color: palette(text); }")
                           .arg(cssColor(barColor)));
    QToolButton *warning = bar->addLeadingButton(IconKind::Info, QString());
    warning->setIcon(coloredIcon(IconKind::Info, QColor(0xC6, 0x28, 0x28)));
    warning->setAttribute(Qt::WA_TransparentForMouseEvents); // a sign, not a button
    layout->addWidget(bar);
    m_bannerRow = new QWidget(this);
    m_bannerRow->setObjectName(QStringLiteral("stockAlertsBannerRow"));
    m_bannerRow->setAttribute(Qt::WA_StyledBackground);
    // The rule names the row's object name, so the tint isn't applied again to the icon and label
    // inside it.
    m_bannerRow->setStyleSheet(QStringLiteral("#stockAlertsBannerRow { background: rgba(229, 57, 53, 0.08); }"));
    auto *bannerLayout = new QHBoxLayout(m_bannerRow);
    bannerLayout->setContentsMargins(16, 16, 16, 16);
    bannerLayout->addWidget(new IconView(IconKind::Cart, 22, IconTone::Error, m_bannerRow));
    m_banner = new QLabel(m_bannerRow);
    m_banner->setObjectName(QStringLiteral("stockAlertsBanner"));
    m_banner->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                                .arg(cssColor(shadeFor(palette(), QColor(0xC6, 0x28, 0x28), QColor(0xEF, 0x53, 0x50)))));
    bannerLayout->addWidget(m_banner, 1);
    layout->addWidget(m_bannerRow);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("stockAlertsList"));
    // setItemDelegate() doesn't take ownership; the list as parent is what deletes the delegate.
    m_list->setItemDelegate(new StockAlertDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setSpacing(2);
    // The product is searched in the live list at the time of the click, so the editor gets its
    // current data and not a copy from when the row was made. An id that is no longer there opens
    // nothing.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const qint64 id = item->data(Qt::UserRole).toLongLong();
        for (const Product &product : m_catalog.liveProducts().value())
            if (product.id == id) {
                auto *editor = new ProductEditorScreen(m_catalog, product, window());
                // The editor is a child of this window, and the flag turns it into a window of its
                // own. It is set before show() because changing window flags hides a widget.
                editor->setWindowFlag(Qt::Window);
                editor->setAttribute(Qt::WA_DeleteOnClose);
                // Closing is also what frees the editor, through WA_DeleteOnClose.
                connect(editor, &ProductEditorScreen::finished, editor, &QWidget::close);
                editor->show();
                return;
            }
    });
    layout->addWidget(m_list, 1);
    // With the list visible, its stretch factor of 1 takes the free height. With the list hidden,
    // this stretch and the one after the message share it and centre the check mark and text.
    layout->addStretch();
    m_check = new IconView(IconKind::CheckCircle, 72, IconTone::Success, this);
    layout->addWidget(m_check, 0, Qt::AlignHCenter);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("stockAlertsMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_message);
    layout->addStretch();
    connect(&m_catalog.liveProducts(), &StateHolderBase::changed, this, &StockAlertsCard::reload);
    // The signal reports only later changes, so the first fill is done by hand.
    reload();
}

// Each of the three endings sets the visibility of the banner, list, check mark and message, so
// the card can pass from any state to any other without leftovers.
void StockAlertsCard::reload()
{
    // Cleared before the rows are computed, so that a failure leaves no old rows in the hidden
    // list.
    m_list->clear();
    QList<StockAlertRow> rows;
    try {
        rows = stockAlertRows(m_catalog.liveProducts().value());
    } catch (const MessageError &error) {
        m_message->setText(QStringLiteral("Error: ") + error.message());
        // The label also serves the "all in order" case; without this reset an error could appear
        // in its large green style.
        m_message->setStyleSheet(QString());
        m_message->show();
        m_check->hide();
        m_bannerRow->hide();
        m_list->hide();
        return;
    }
    for (const StockAlertRow &row : std::as_const(rows)) {
        // Passing the list to the constructor appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(row.title, m_list);
        // The id sits in Qt::UserRole itself; the delegate's roles start one above it, so they
        // don't collide.
        item->setData(Qt::UserRole, row.productId);
        item->setData(StockAlertDelegate::VariantBadgeRole, qlonglong(row.variantBadge));
        item->setData(StockAlertDelegate::SubtitleRole, row.subtitle);
        item->setData(StockAlertDelegate::LowVariantsRole, row.lowVariants);
        item->setData(StockAlertDelegate::StockRole, row.stock);
        item->setData(StockAlertDelegate::MinimumRole, row.minimum);
    }
    m_banner->setText(stockAlertBanner(rows.size()));
    m_message->setText(QStringLiteral("¡Todo en orden!"));
    m_message->setStyleSheet(QStringLiteral("color: #2E7D32; font-size: 18px; font-weight: bold;"));
    // Three rows show the banner and list; none show the check mark and message instead.
    m_bannerRow->setVisible(!rows.isEmpty());
    m_list->setVisible(!rows.isEmpty());
    m_message->setVisible(rows.isEmpty());
    m_check->setVisible(rows.isEmpty());
}
