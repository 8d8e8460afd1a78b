/*
 * Shows today's sales total, the due reminders and the shortcut tiles on one scrolling page. The
 * constructor only builds widgets and connects signals; the shortcuts are loaded by a zero timer,
 * which then reveals the body. From then on, changes in either state holder pass through one
 * scheduler that merges them and waits while the screen is hidden. Three flags steer this:
 * shortcuts still loading, data stale, and refresh already queued.
 */
#include "DashboardScreen.h"

#include "ReminderList.h"
#include "ShortcutChooser.h"
#include "ShortcutGrid.h"
#include "dashboard/DeliveryReminders.h"

#include "app/TextFormat.h"
#include "data/Clock.h"
#include "data/Money.h"
#include "reports/DashboardStoreActions.h"
#include "shell/SettingsAssist.h"
#include "treasury/TreasuryFailure.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *boldLabel(const QString &text, QWidget *parent, int size = 18)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(size));
    return label;
}

// The box fills the whole stack page, which lets its layout keep the spinner in the middle.
QWidget *centredSpinner(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new ProgressSpinner(box), 0, Qt::AlignCenter);
    return box;
}

} // namespace

DashboardScreen::DashboardScreen(DashboardContext context, QWidget *parent)
    : QWidget(parent),
      m_context(std::move(context)),
      m_pages(new QStackedWidget(this)),
      m_sales(new QStackedWidget(this)),
      m_salesTotal(new QLabel(this)),
      m_reminderSection(new QWidget(this)),
      m_reminderModel(new ReminderModel(this)),
      m_grid(new ShortcutGrid(this))
{
    setObjectName(QStringLiteral("dashboardScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    // The order of adding fixes the page numbers: 0 is the spinner, 1 the body that loadShortcuts
    // switches to.
    m_pages->addWidget(centredSpinner(m_pages));
    m_pages->addWidget(buildBody());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // One sale can alter both holders; scheduleRefresh turns their two signals into a single
    // refresh.
    connect(&m_context.todaySales, &StateHolderBase::changed, this,
            &DashboardScreen::scheduleRefresh);
    connect(&m_context.reminders, &StateHolderBase::changed, this,
            &DashboardScreen::scheduleRefresh);
    connect(m_grid, &ShortcutGrid::tileChosen, this, &DashboardScreen::runShortcut);
    connect(m_grid, &ShortcutGrid::addRequested, this, &DashboardScreen::openShortcutChooser);
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("dashboard"), GuideTours::dashboard);
    // Runs once control is back in the event loop, after the constructor has finished. Until then
    // m_loadingShortcuts holds back every refresh.
    QTimer::singleShot(0, this, &DashboardScreen::loadShortcuts);
}

// Builds the second page from top to bottom. The members created in the constructor with the
// screen as parent move into this page as the layouts take them.
QWidget *DashboardScreen::buildBody()
{
    auto *body = new QWidget(m_pages);
    auto *topBar = new TopBar(QStringLiteral("Panel Principal"), body);
    topBar->addActionWidget(new ScreenGuideButton(GuideTours::dashboard, topBar));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("dashboardContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    auto *heading = boldLabel(QStringLiteral("Resumen de Hoy (") + dateText(Clock::instance().now())
                                  + QStringLiteral(")"),
                              content);
    heading->setObjectName(QStringLiteral("dashboardHeading"));
    column->addWidget(heading);
    column->addSpacing(16);
    column->addWidget(buildSalesCard(), 0, Qt::AlignLeft);
    column->addSpacing(32);

    m_reminderSection->setObjectName(QStringLiteral("reminderSection"));
    auto *reminders = new QVBoxLayout(m_reminderSection);
    // The gap of 32 below the list belongs to the section itself, so it disappears along with the
    // section when there are no reminders.
    reminders->setContentsMargins(0, 0, 0, 32);
    reminders->setSpacing(16);
    reminders->addWidget(boldLabel(QStringLiteral("Recordatorios Pendientes"), m_reminderSection));
    auto *list = new ReminderListView(m_reminderSection);
    list->setObjectName(QStringLiteral("reminderList"));
    auto *delegate = new ReminderDelegate(list);
    list->setModel(m_reminderModel);
    list->setItemDelegate(delegate);
    connect(delegate, &ReminderDelegate::dismissRequested, this, &DashboardScreen::dismissReminder);
    reminders->addWidget(list);
    // Hidden until showReminders finds at least one row.
    m_reminderSection->hide();
    column->addWidget(m_reminderSection);

    auto *shortcutsRow = new QWidget(content);
    shortcutsRow->setObjectName(QStringLiteral("shortcutsRow"));
    shortcutsRow->setProperty("guideKey", GuideKeys::dashboardShortcuts);
    shortcutsRow->setProperty(
        "guideText",
        QStringLiteral("Acá están tus accesos rápidos. Tocá \"Personalizar\" para agregar o "
                       "quitar módulos como Mi Tienda, Mercado Libre o la Mesa de Ayuda."));
    auto *row = new QHBoxLayout(shortcutsRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(boldLabel(QStringLiteral("Accesos Rápidos"), shortcutsRow));
    row->addStretch();
    auto *customize = new QPushButton(themedIcon(IconKind::Edit, IconTone::Primary),
                                      QStringLiteral("Personalizar"), shortcutsRow);
    customize->setObjectName(QStringLiteral("shortcutCustomize"));
    customize->setProperty("variant", QStringLiteral("text"));
    connect(customize, &QPushButton::clicked, this, &DashboardScreen::openShortcutChooser);
    row->addWidget(customize);
    column->addWidget(shortcutsRow);
    column->addSpacing(16);
    column->addWidget(m_grid);
    column->addStretch();

    auto *scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area, while its height may exceed it. The
    // reminder list has no scroll bars of its own, so long lists scroll with the whole page.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(scroll, 1);
    return body;
}

// Fills the stack with three pages whose numbers showSales relies on: 0 spinner, 1 error text, 2
// the card with the total.
QWidget *DashboardScreen::buildSalesCard()
{
    m_sales->setObjectName(QStringLiteral("dashboardSales"));
    m_sales->addWidget(centredSpinner(m_sales));
    auto *error = new QLabel(QStringLiteral("Error al cargar ventas"), m_sales);
    error->setObjectName(QStringLiteral("dashboardSalesError"));
    m_sales->addWidget(error);

    auto *card = new QFrame(m_sales);
    card->setObjectName(QStringLiteral("dashboardSalesCard"));
    card->setProperty("card", true);
    card->setFixedWidth(280);
    const Theme &theme = appliedTheme();
    auto *badge = new QFrame(card);
    badge->setObjectName(QStringLiteral("salesBadge"));
    badge->setStyleSheet(
        QStringLiteral("QFrame#salesBadge { background: %1; border-radius: 10px; }")
            .arg(cssColor(withOpacity(theme.success, 0.14))));
    auto *badgeLayout = new QVBoxLayout(badge);
    badgeLayout->setContentsMargins(10, 10, 10, 10);
    badgeLayout->addWidget(new IconView(IconKind::Wallet, 28, IconTone::Success, badge));
    auto *caption = new QLabel(QStringLiteral("Ventas Totales"), card);
    caption->setProperty("textRole", QStringLiteral("muted"));
    m_salesTotal->setParent(card);
    m_salesTotal->setObjectName(QStringLiteral("dashboardSalesTotal"));
    m_salesTotal->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold;"));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(caption);
    lines->addWidget(m_salesTotal);
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    layout->addWidget(badge, 0, Qt::AlignVCenter);
    layout->addLayout(lines, 1);
    m_sales->addWidget(card);
    m_sales->setFixedWidth(280);
    // With Maximum the height hint is also the upper limit, so the card does not stretch in the
    // column.
    m_sales->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    return m_sales;
}

// Ends the loading state. The flag must be cleared before the first refresh or later signals would
// still be ignored by scheduleRefresh.
void DashboardScreen::loadShortcuts()
{
    m_selectedKeys = loadDashboardShortcuts(m_context.preferences);
    m_loadingShortcuts = false;
    showShortcuts();
    m_pages->setCurrentIndex(1);
    // When the screen is hidden, m_stale keeps its initial true and showEvent starts the first
    // reading instead.
    if (isVisible())
        refresh();
}

// Stores first and updates the screen afterwards, so if storing throws, the selection and the
// tiles stay as they were.
void DashboardScreen::saveShortcuts(const QStringList &keys)
{
    saveDashboardShortcuts(m_context.preferences, keys);
    m_selectedKeys = keys;
    m_loadingShortcuts = false;
    showShortcuts();
}

// The catalogue is built anew on each call, so the tiles take the theme and the store actions in
// force at that moment.
void DashboardScreen::showShortcuts()
{
    m_grid->setTiles(visibleShortcuts(
        dashboardShortcutCatalogue(appliedTheme(), DashboardStoreActions::installed()),
        m_selectedKeys));
}

void DashboardScreen::openShortcutChooser()
{
    auto *chooser = new ShortcutChooser(
        dashboardShortcutCatalogue(appliedTheme(), DashboardStoreActions::installed()),
        m_selectedKeys, this);
    // open() returns at once and the result arrives by signal, so the dialog has to delete itself.
    // Qt defers that deletion to the event loop, which leaves the chooser readable while accepted
    // is handled.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QDialog::accepted, this,
            [this, chooser] { saveShortcuts(chooser->workingKeys()); });
    chooser->open();
}

// A tile's own action takes precedence over its module. A tile with neither, such as "web" when no
// store actions are installed, does nothing.
void DashboardScreen::runShortcut(const DashboardShortcut &tile)
{
    if (tile.action)
        tile.action(this);
    else if (tile.moduleIndex && m_context.selectModule)
        m_context.selectModule(*tile.moduleIndex);
}

void DashboardScreen::dismissReminder(int row)
{
    // The row comes from outside the model, so a number that no longer fits the current list is
    // ignored.
    if (row < 0 || row >= m_reminderModel->rowCount())
        return;
    try {
        // Only the id is handed over, and the model is not changed here: the card goes when the
        // refreshed list is shown. If the dismissal throws, the card stays and the user sees a
        // message.
        m_context.reminders.dismiss(m_reminderModel->reminder(row).id);
    } catch (const std::exception &error) {
        showSnackBar(this, failureText(QStringLiteral("descartar el recordatorio"), error),
                     SnackKind::Error);
    }
}

void DashboardScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // While the shortcuts load, nothing is scheduled, because loadShortcuts makes the first
    // reading itself.
    if (m_stale && !m_loadingShortcuts)
        scheduleRefresh();
}

// Marks the data stale before any test, so a change that arrives while hidden or loading is not
// lost.
void DashboardScreen::scheduleRefresh()
{
    m_stale = true;
    if (m_refreshQueued || m_loadingShortcuts || !isVisible())
        return;
    m_refreshQueued = true;
    // If the screen was hidden in the meantime, the queue flag is still cleared and m_stale stays
    // true, so the next show schedules again. With the screen as context, the timer does not fire
    // after its destruction.
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        if (isVisible())
            refresh();
    });
}

void DashboardScreen::refresh()
{
    // Cleared before the reads, so a change signalled during them marks the screen stale again.
    m_stale = false;
    showSales();
    showReminders();
}

// Reading the value may throw; the error page then replaces the card until a later refresh
// succeeds. The spinner page is not shown again after the first reading.
void DashboardScreen::showSales()
{
    try {
        m_salesTotal->setText(moneyText(m_context.todaySales.value()));
        m_sales->setCurrentIndex(2);
    } catch (const std::exception &) {
        m_sales->setCurrentIndex(1);
    }
}

void DashboardScreen::showReminders()
{
    try {
        m_reminderModel->setReminders(m_context.reminders.value());
    } catch (const std::exception &) {
        // A failed reading empties the list, which hides the section below instead of leaving old
        // reminders on view.
        m_reminderModel->setReminders({});
    }
    m_reminderSection->setVisible(m_reminderModel->rowCount() > 0);
    // The list's height is fixed to its size hint, which depends on the rows; the layout has to be
    // told to ask for it again. The view searched for is the one buildBody created.
    m_reminderSection->findChild<ReminderListView *>()->updateGeometry();
}
