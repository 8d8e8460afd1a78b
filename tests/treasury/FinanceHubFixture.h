/*
 * Builds a finance hub screen on the treasury fixture's database and login, and gives tests short
 * calls to open a tab, read its cards, press their buttons and store clients or suppliers. The hub
 * state wraps the base fixture's treasury, the screen draws from that state, and the driver looks
 * widgets up inside the screen. The card helpers find a list by its object name on every call, so
 * its tab has to be open first. Rows put in with client() and supplier() go straight to the
 * database.
 */
#pragma once

#include "TreasuryFixture.h"
#include "support/DialogDriver.h"

#include "support/WidgetDriver.h"

#include "treasury/finance/FinanceHubState.h"
#include "treasury/screens/finance/FinanceHubScreen.h"
#include "treasury/screens/finance/HubCardList.h"

#include "data/ClientQueries.h"
#include "data/SupplierQueries.h"
#include "ui/ChangeCounter.h"

#include <QTest>

#include <memory>

// The finance hub shown over the treasury fixture, wide (1200 x 800) unless resized, with a
// driver over it.
class FinanceHubFixture : public TreasuryFixture
{
public:
    // The base class has logged in an administrator and built the treasury by the time these
    // initializers run. They follow the order of the member declarations: state before the screen
    // that uses it, screen before the driver that holds a plain pointer to it.
    FinanceHubFixture()
        : m_state(treasury()),
          m_hub(std::make_unique<FinanceHubScreen>(ShellPageContext{shell(), m_changes, [](int) {}},
                                                   m_state)),
          m_driver(m_hub.get())
    {
        m_hub->resize(1200, 800);
        m_hub->show();
        // A window that is never exposed gives a warning and no failure, so tests that need no
        // layout can still run.
        if (!QTest::qWaitForWindowExposed(m_hub.get()))
            qWarning("hub not exposed");
    }

    FinanceHubState &hubState() { return m_state; }
    FinanceHubScreen &hub() { return *m_hub; }
    WidgetDriver &driver() { return m_driver; }

    // Shows the tab and returns its page.
    template<typename Tab>
    Tab *open(FinanceHubTab tab)
    {
        // The tab is shown before the search, so that a page built on demand exists by then. The
        // search goes by type and takes the first match in the whole hub.
        m_hub->showTab(tab);
        Tab *page = m_hub->findChild<Tab *>();
        if (!page)
            qFatal("tab not built");
        return page;
    }

    HubCardList *list(const QString &name) { return m_driver.find<HubCardList>(name); }

    // The texts of a card, one per line.
    QString cardText(const QString &listName, int row)
    {
        HubCardList *cards = list(listName);
        return cards->model()->index(row, 0).data().toString();
    }
    int cardCount(const QString &listName) { return list(listName)->model()->rowCount(); }

    // Clicks the card's button as the user does, once the list is laid out.
    void clickCard(const QString &listName, int row, const QString &button)
    {
        HubCardList *cards = list(listName);
        // Waits up to two seconds for the row to get a rectangle. On a timeout the macro records
        // the failure and returns from this helper, not from the calling test.
        QTRY_VERIFY_WITH_TIMEOUT(!cards->visualRect(cards->model()->index(row, 0)).isEmpty(), 2000);
        // The button is an area of the card and not a widget, so its rectangle comes from the list
        // and the click goes to the viewport at its centre.
        const QRect rect = cards->buttonRect(row, button);
        if (rect.isEmpty())
            qFatal("no button %s", qPrintable(button));
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, rect.center());
    }

    Client client(const QString &name, double balance, std::optional<QString> phone = std::nullopt,
                  bool deleted = false)
    {
        Client c = initClient();
        c.name = name;
        // The number is built from name and balance: "Ana" with 150 gives "doc-Ana150". Two
        // clients with the same name and balance would share it.
        c.documentNumber = QStringLiteral("doc-") + name + QString::number(balance);
        c.accountType = QStringLiteral("Consumidor Final");
        c.defaultInvoiceType = QStringLiteral("Ticket");
        c.balance = balance;
        c.phone = phone;
        c.isDeleted = deleted;
        return store(c);
    }
    Supplier supplier(const QString &name, double balance, const QString &document = {},
                      bool deleted = false)
    {
        Supplier s = initSupplier();
        s.name = name;
        // Without a document the number is derived, for example "sup-Sur80"; a given document is
        // stored as it stands.
        s.documentNumber = document.isEmpty()
                               ? QStringLiteral("sup-") + name + QString::number(balance)
                               : document;
        s.balance = balance;
        s.isDeleted = deleted;
        return store(s);
    }

private:
    // Destruction runs upwards from the last member: driver, screen, state, change counter. Keep
    // this order, as each one may refer to those above it.
    ChangeCounter m_changes;
    FinanceHubState m_state;
    std::unique_ptr<FinanceHubScreen> m_hub;
    WidgetDriver m_driver;
};
