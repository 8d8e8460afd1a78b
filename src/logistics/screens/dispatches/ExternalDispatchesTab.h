#pragma once

#include <QWidget>

class DispatchListModel;
class LogisticsState;
class QLabel;
class QListView;
class QStackedWidget;

// The "Despachos Externos" tab of the deliveries hub: the sales handed to a carrier, newest
// first, as cards following DispatchedSalesState; a card opens "Actualizar Despacho".
class ExternalDispatchesTab final : public QWidget
{
    Q_OBJECT

public:
    explicit ExternalDispatchesTab(LogisticsState &state, QWidget *parent = nullptr);

    QListView *list() const { return m_list; }
    DispatchListModel *model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void openDialog(int row);

    LogisticsState &m_state;
    QStackedWidget *m_views;
    QLabel *m_message;
    QListView *m_list;
    DispatchListModel *m_model;
    bool m_loaded = false;
};
