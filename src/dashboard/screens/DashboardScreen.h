#pragma once

#include "DashboardShortcuts.h"

#include "reports/TodaySalesState.h"

#include <QWidget>

#include <functional>

class PendingReminders;
class PreferenceStore;
class QLabel;
class QStackedWidget;
class ReminderModel;
class ShortcutGrid;

// What the dashboard reads: today's sales, the reminders due, the preferences holding the
// shortcuts, and the main window's module switch.
struct DashboardContext
{
    TodaySalesState &todaySales;
    PendingReminders &reminders;
    PreferenceStore &preferences;
    std::function<void(int module)> selectModule;
};

// "Panel Principal": today's sales (the reports' "Hoy", also after the cash register's close), the delivery reminders due and the
// user's shortcuts. It paints its loading state first and reads on the next turn of the
// event loop; what changes while it is hidden is read again when it is next shown.
class DashboardScreen final : public QWidget
{
    Q_OBJECT

public:
    DashboardScreen(DashboardContext context, QWidget *parent = nullptr);

    bool isLoadingShortcuts() const { return m_loadingShortcuts; }
    const QStringList &selectedShortcutKeys() const { return m_selectedKeys; }
    // saveDashboardShortcuts: stores the keys and shows their tiles.
    void saveShortcuts(const QStringList &keys);
    // openShortcutChooser: the chooser over a copy of the chosen keys; "Guardar" saves them.
    void openShortcutChooser();
    // dismissDeliveryReminder of the reminder in that row of the list.
    void dismissReminder(int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildBody();
    QWidget *buildSalesCard();
    void loadShortcuts();
    void showShortcuts();
    void runShortcut(const DashboardShortcut &tile);
    // Reads the figure and the reminders on the next turn when shown, else at the next show.
    void scheduleRefresh();
    void refresh();
    void showSales();
    void showReminders();

    DashboardContext m_context;
    bool m_loadingShortcuts = true;
    bool m_stale = true;
    bool m_refreshQueued = false;
    QStringList m_selectedKeys;
    QStackedWidget *m_pages;
    QStackedWidget *m_sales;
    QLabel *m_salesTotal;
    QWidget *m_reminderSection;
    ReminderModel *m_reminderModel;
    ShortcutGrid *m_grid;
};
