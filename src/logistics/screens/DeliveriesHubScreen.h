#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTabWidget;

// "Repartos y Envíos": the route sheets, the external dispatches and the carriers as tabs,
// with the floating button of the tab shown ("NUEVO REPARTO", "ACTUALIZAR"; the carriers tab
// has its own "Agregar Carrier").
class DeliveriesHubScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit DeliveriesHubScreen(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    void refreshAll();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showTabButton();
    void tabButtonClicked();

    QTabWidget *m_tabs;
    QPushButton *m_action;
    bool m_started = false;
};
