#pragma once

#include "data/DeliveryRoute.h"

#include <QFrame>
#include <QTimer>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The colour of a route's status: "CANCELADO" red, "COMPLETADO" green, "EN_CURSO" blue, any
// other orange.
QColor routeStatusColor(const QString &status);

// One route sheet of the list. A click opens it; the mouse held 500 ms, or a right click,
// asks to delete it.
class RouteCard final : public QFrame
{
    Q_OBJECT

public:
    RouteCard(const DeliveryRoute &route, QWidget *parent);

Q_SIGNALS:
    void opened();
    void longPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTimer m_hold;
    bool m_held = false;
};

// "Repartos Locales": the live route sheets, newest first, following DeliveryRoutesState.
class RouteSheetList final : public QWidget
{
    Q_OBJECT

public:
    explicit RouteSheetList(QWidget *parent = nullptr);

    void askToDelete(const DeliveryRoute &route);

Q_SIGNALS:
    void routeOpened(const DeliveryRoute &route);

private:
    void refresh();

    QStackedWidget *m_views;
    QLabel *m_message;
    QWidget *m_list;
    QVBoxLayout *m_cards;
};
