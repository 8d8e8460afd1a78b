#pragma once

#include "data/BusinessProfile.h"
#include "data/Client.h"

#include <QWidget>

#include <functional>

class ClientPaymentsTab;
class ClientReceiptsTab;
class PartnersState;
class QBoxLayout;
class QFrame;
class QStackedWidget;
class QTabBar;
class QToolButton;
class TopBar;

// "Perfil: " and the client's name: the client's data and "Estado de Cuenta" beside (wide,
// from 800 pixels) or above (compact) the tabs "Compras / Facturación" and "Cuenta Corriente /
// Pagos". The screen shows its own copy of the client, which takes the values of a committed
// edit and the balance left by a payment.
class ClientProfileScreen final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWideWidth = 800;

    ClientProfileScreen(PartnersState &state, Client client, QWidget *parent = nullptr);
    ~ClientProfileScreen() override;

    const Client &client() const { return m_client; }
    bool isWide() const { return m_wide; }
    ClientReceiptsTab *receiptsTab() const { return m_receipts; }
    ClientPaymentsTab *paymentsTab() const { return m_payments; }
    // The settings record in use: the stored one, else a stand-in that is never stored.
    BusinessProfile settingsInUse() const;

    void editClientFromProfile();
    void payDebt();
    void clientChangedElsewhere();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void arrange();

    PartnersState &m_state;
    Client m_client;
    bool m_wide = true;
    TopBar *m_bar;
    QToolButton *m_edit;
    QWidget *m_panelHost;
    QWidget *m_panel = nullptr;
    QFrame *m_divider;
    QWidget *m_tabArea;
    QBoxLayout *m_body;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    ClientReceiptsTab *m_receipts;
    ClientPaymentsTab *m_payments;
};

// Deletes the windows the owner holds as children while the owner is still whole, so that
// what their closing runs finds it so; for the destructors of screens that open windows.
void deleteChildWindows(QWidget *owner);

// Opens the profile as a window of its own over the screen; closed() runs when it has gone.
ClientProfileScreen *openClientProfile(PartnersState &state, Client client, QWidget *over,
                                       std::function<void()> closed = {});
