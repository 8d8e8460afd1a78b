#pragma once

#include "logistics/LogisticsState.h"

#include <QFrame>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// One driver of the list: avatar, name, kind and phone, and the balance owed, red while it is
// above 0. A click chooses it.
class DriverCard final : public QFrame
{
    Q_OBJECT

public:
    DriverCard(const LogisticsProvider &driver, QWidget *parent);

Q_SIGNALS:
    void chosen();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// "Choferes y Logística": the live drivers as cards following DriversState, with "Nuevo
// Chofer" in the bar and floating (only with "logistics.manage"). The form and a driver's
// detail open over it; leaving either reads the list again.
class DriversScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit DriversScreen(QWidget *parent = nullptr);

    void openForm();
    void openDetail(const LogisticsProvider &driver);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void placeAddButton();

    DriversState &m_state;
    QStackedWidget *m_views;
    QWidget *m_loading;
    QLabel *m_message;
    QWidget *m_list;
    QVBoxLayout *m_cards;
    QPushButton *m_add = nullptr;
    bool m_started = false;
};
