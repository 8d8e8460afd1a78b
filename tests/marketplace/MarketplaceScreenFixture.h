#pragma once

#include "support/DialogDriver.h"
#include "support/FakeMeliBridge.h"
#include "support/FakeSecretStore.h"
#include "support/RecordingAfterSalePushes.h"
#include "support/RecordingInvoiceAuthorizer.h"
#include "support/RecordingLinkOpener.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "marketplace/screens/MarketplaceScreen.h"
#include "marketplace/screens/MeliClampedLabel.h"
#include "marketplace/screens/MeliPublicationsTab.h"
#include "marketplace/screens/MeliQuestionsTab.h"
#include "marketplace/screens/MeliSalesTab.h"
#include "marketplace/screens/MeliScreenParts.h"

#include "app/Session.h"
#include "pos/sales/SalesService.h"
#include "ui/ElidedLabel.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

inline const QStringList kMeliManager{QStringLiteral("marketplace.view"),
                                      QStringLiteral("marketplace.manage"),
                                      QStringLiteral("billing.blank")};

// The texts of the labels in the widget, in order (an elided or clamped label's whole text).
inline QStringList texts(const QWidget *widget)
{
    QStringList found;
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        QString text = label->text();
        if (const auto *elided = qobject_cast<const ElidedLabel *>(label))
            text = elided->fullText();
        else if (const auto *clamped = qobject_cast<const MeliClampedLabel *>(label))
            text = clamped->fullText();
        if (!text.isEmpty())
            found.append(text);
    }
    return found;
}

// The "Mercado Libre" screen in a window of its own over a profile whose installation points
// at the fake bridge: a user of the given keys logged in, the process's sales service over
// that profile (recording ARCA and pushes), a recording link opener.
class MarketplaceScreenFixture
{
public:
    explicit MarketplaceScreenFixture(const QStringList &keys = kMeliManager)
    {
        InstallationSettings::setInstance(&m_bridge.installation());
        loginAs(m_shell.state(), m_shell.addUserWithKeys(QStringLiteral("Vendedora"), keys));
        m_sales = std::make_unique<SalesService>(
            m_shell.db(), [](const QString &key) { return hasPermission(key); },
            [this] { return m_shell.state().currentUser().value(); }, m_arca, &m_pushes,
            m_shell.profile().home().home() + QStringLiteral("/pendientes"));
        SalesService::setInstance(m_sales.get());
        QObject::connect(m_sales.get(), &SalesService::salesChanged,
                         [this](const QList<qint64> &ids) { m_changes.append(ids); });
        m_window.resize(1100, 1400);
        new QVBoxLayout(&m_window);
        m_driver.setRoot(&m_window);
    }
    ~MarketplaceScreenFixture()
    {
        delete m_screen.data();
        SalesService::setInstance(nullptr);
        InstallationSettings::setInstance(nullptr);
    }

    FakeMeliBridge &bridge() { return m_bridge; }
    ShellStateFixture &shell() { return m_shell; }
    Database &db() { return m_shell.db(); }
    RecordingLinkOpener &opener() { return m_opener; }
    RecordingInvoiceAuthorizer &arca() { return m_arca; }
    WidgetDriver &driver() { return m_driver; }
    QWidget &window() { return m_window; }
    MarketplaceScreen &screen() { return *m_screen; }
    const QList<QList<qint64>> &salesChanges() const { return m_changes; }

    // Shows the screen and waits for the status load.
    bool open()
    {
        m_screen = new MarketplaceScreen(&m_window);
        m_window.layout()->addWidget(m_screen);
        m_window.show();
        return waitIdle();
    }
    // Goes to the tab ("Cuentas" 0 … "Ventas" 3) and waits until its load has ended.
    bool openTab(int index)
    {
        m_driver.find<QTabWidget>(QStringLiteral("meliTabs"))->setCurrentIndex(index);
        return waitIdle();
    }
    bool waitIdle()
    {
        const bool idle = QTest::qWaitFor(
            [this] {
                return !m_screen->statusLoading() && !m_screen->linkWaiting()
                       && !m_screen->questions().loading()
                       && !m_screen->questions().syncing() && !m_screen->publications().loading()
                       && !m_screen->publications().busy() && !m_screen->sales().loading()
                       && !m_screen->sales().busy();
            },
            5000);
        // Widgets added to a shown screen appear once the event loop has run.
        QCoreApplication::processEvents();
        return idle;
    }
    void click(const QString &name) { m_driver.click(name); }
    // Clicks the named button of the card at that index among the cards of that name.
    void clickInCard(const QString &card, int index, const QString &button)
    {
        QTest::mouseClick(buttonInCard(card, index, button), Qt::LeftButton);
    }
    QAbstractButton *buttonInCard(const QString &card, int index, const QString &button)
    {
        QWidget *found = cards(card).value(index);
        if (!found)
            qFatal("no card %s %d", qPrintable(card), index);
        return found->findChild<QAbstractButton *>(button);
    }
    // The cards of that name now on screen, top to bottom.
    QList<QWidget *> cards(const QString &name)
    {
        QCoreApplication::processEvents();
        QList<QWidget *> found;
        for (QWidget *card : m_window.findChildren<QWidget *>(name))
            if (card->isVisibleTo(&m_window))
                found.append(card);
        std::sort(found.begin(), found.end(), [this](QWidget *a, QWidget *b) {
            return a->mapTo(&m_window, QPoint()).y() < b->mapTo(&m_window, QPoint()).y();
        });
        return found;
    }
    // Whether a visible widget of that name is on screen.
    bool shown(const QString &name)
    {
        QCoreApplication::processEvents();
        for (QWidget *widget : m_window.findChildren<QWidget *>(name))
            if (widget->isVisibleTo(&m_window))
                return true;
        return false;
    }

    // Acts on the dialog of that type as soon as it is shown (it runs modally).
    template<typename Dialog>
    void onNextDialog(std::function<void(Dialog *)> act)
    {
        whenDialogShown<Dialog>(&m_window, std::move(act));
    }

private:
    FakeMeliBridge m_bridge;
    ShellStateFixture m_shell;
    FakeSecretStore m_secrets;
    RecordingLinkOpener m_opener;
    RecordingInvoiceAuthorizer m_arca;
    RecordingAfterSalePushes m_pushes;
    std::unique_ptr<SalesService> m_sales;
    QList<QList<qint64>> m_changes;
    QWidget m_window;
    QPointer<MarketplaceScreen> m_screen;
    WidgetDriver m_driver;
};
