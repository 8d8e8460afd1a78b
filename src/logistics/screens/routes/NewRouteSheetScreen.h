#pragma once

#include <QWidget>

#include <functional>

class PendingSalesModel;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// "Nueva Planilla de Reparto": picks a driver, a zone and the pending sales (filtered by zone
// and a search), shows the stops and their totals, and saves the route sheet as "PENDIENTE".
class NewRouteSheetScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit NewRouteSheetScreen(QWidget *parent = nullptr);

    PendingSalesModel &sales() { return *m_sales; }
    void reload();
    void createRouteSheet();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *topCard();
    QWidget *filterRow();
    QWidget *bottomBar();
    void showDrivers();
    void showSelection();
    void chooseZone(int index);

    PendingSalesModel *m_sales;
    QStackedWidget *m_body;
    QStackedWidget *m_drivers;
    QComboBox *m_driver = nullptr;
    QLabel *m_driversMessage = nullptr;
    QLineEdit *m_routeZone = nullptr;
    QBoxLayout *m_topLayout = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_zoneFilter = nullptr;
    QPushButton *m_all = nullptr;
    QPushButton *m_clear = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_picked = nullptr;
    QStackedWidget *m_listViews = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_stops = nullptr;
    QLabel *m_totals = nullptr;
};

// Opens the screen over the window of the widget; closed runs when it is gone. While one is
// open, that one is brought to the front instead (and closed is not taken).
NewRouteSheetScreen *openNewRouteSheet(QWidget *over, std::function<void()> closed);
