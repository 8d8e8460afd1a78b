#pragma once

#include <QString>
#include <QWidget>

#include <QCoroTask>

class CloudAccountScreen;
class MyStorePanel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class ShellState;

// "Mi Tienda": the state of the store site with its publication, custom domains, catalogue,
// web orders and design cards, and the cloud account link as its last card. The cards are
// built anew from the panel's state at every change; the account section keeps its own.
class MyStoreScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit MyStoreScreen(ShellState &shell, QWidget *parent = nullptr);

    MyStorePanel &panel() { return *m_panel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    QWidget *siteCard(QWidget *parent);
    void addSiteLines(QVBoxLayout *layout, QWidget *card);
    void addSiteChoice(QVBoxLayout *layout, QWidget *card);
    QWidget *publicationCard(QWidget *parent);
    QWidget *domainCard(QWidget *parent);
    QWidget *catalogCard(QWidget *parent);
    QWidget *ordersCard(QWidget *parent);
    QWidget *designCard(QWidget *parent);
    QCoro::Task<> promptCreateStore();
    void promptChangeSubdomain();

    MyStorePanel *m_panel;
    QToolButton *m_refresh;
    QStackedWidget *m_pages;
    QVBoxLayout *m_column;
    QWidget *m_cards = nullptr;
    CloudAccountScreen *m_account;
    QString m_domainText;
    bool m_started = false;
};

void registerMyStorePage();
