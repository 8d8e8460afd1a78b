#pragma once

#include <QWidget>

class CarriersState;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The "Carriers" tab of the deliveries hub: the cloud's carrier accounts as cards, following
// CarriersState (loading, failed, empty or the list), with "Actualizar" and, for a user with
// "shipping.manage", the floating "Agregar Carrier".
class CarriersTab final : public QWidget
{
    Q_OBJECT

public:
    explicit CarriersTab(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *errorView();
    QWidget *emptyView();
    void refresh();
    void placeAddButton();

    CarriersState &m_state;
    bool m_mayManage;
    QStackedWidget *m_views;
    QWidget *m_loading;
    QWidget *m_error;
    QWidget *m_empty;
    QWidget *m_list;
    QVBoxLayout *m_cards;
    QPushButton *m_add = nullptr;
    class QLabel *m_errorText = nullptr;
};
