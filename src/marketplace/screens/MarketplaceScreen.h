#pragma once

#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class MeliAccountsTab;
class MeliLinkPolling;
class MeliPublicationsTab;
class MeliQuestionsTab;
class MeliSalesTab;
class MeliScreenSession;
class QLabel;
class QStackedWidget;
class QTabWidget;

// "Mercado Libre": the seller accounts linked through the vendor's bridge and the tabs of
// questions, publications and sales. The bridge's status loads first; each other tab loads on
// its first visit and afterwards on "Actualizar".
class MarketplaceScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit MarketplaceScreen(QWidget *parent = nullptr);

    MeliLinkPolling &linkPolling() { return *m_polling; }
    bool statusLoading() const { return m_statusLoading; }
    bool linkWaiting() const { return m_linkWaiting; }
    MeliQuestionsTab &questions() { return *m_questions; }
    MeliPublicationsTab &publications() { return *m_publications; }
    MeliSalesTab &sales() { return *m_sales; }

    QCoro::Task<> loadMeliStatus();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showState();
    void tabChanged(int index);
    void refreshCurrentTab();
    void updateQuestionsTitle(int unanswered);
    QCoro::Task<> linkMeliAccount();
    QCoro::Task<> disconnectMeliAccountFlow(QJsonObject connection);

    MeliScreenSession *m_session;
    MeliLinkPolling *m_polling;
    QStackedWidget *m_pages;
    QLabel *m_error;
    QTabWidget *m_tabs;
    MeliAccountsTab *m_accounts;
    MeliQuestionsTab *m_questions;
    MeliPublicationsTab *m_publications;
    MeliSalesTab *m_sales;
    bool m_statusLoading = true;
    bool m_linkWaiting = false;
    qint64 m_linkBaselineUsed = 0;
    std::optional<QString> m_statusError;
    QJsonObject m_status;
    bool m_started = false;
};
