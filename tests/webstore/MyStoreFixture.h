#pragma once

#include "support/DialogDriver.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"
#include "support/StoreBuilderFixture.h"
#include "support/WidgetDriver.h"

#include "webstore/screens/MyStorePanel.h"
#include "webstore/screens/MyStoreScreen.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// The "Mi Tienda" panel over a profile whose installation points at the fake builder, inside
// a window of its own, with recording link opener and clipboard.
class MyStoreFixture : public StoreBuilderFixture
{
public:
    MyStoreFixture()
    {
        m_window.resize(1000, 1400);
        new QVBoxLayout(&m_window);
    }

    QWidget &window() { return m_window; }
    RecordingLinkOpener &opener() { return m_opener; }
    RecordingClipboard &clipboard() { return m_clipboard; }
    WidgetDriver &driver() { return m_driver; }
    MyStoreScreen *screen() { return m_screen; }
    MyStorePanel &panel() { return m_screen->panel(); }
    const MyStoreState &panelState() { return m_screen->panel().state(); }

    // Opens the panel and waits for its first load.
    bool open()
    {
        m_screen = new MyStoreScreen(state(), &m_window);
        m_window.layout()->addWidget(m_screen);
        m_driver.setRoot(&m_window);
        m_window.show();
        return waitIdle();
    }
    // Waits until nothing runs, a status is shown and the screen shows the cards it built for
    // that state. The cards are rebuilt on every change and shown once the event loop turns;
    // until then their buttons are hidden and may sit at a size of nothing, where a click
    // sent to them is lost.
    bool waitIdle()
    {
        return QTest::qWaitFor(
            [this] {
                const auto *siteCard =
                    m_window.findChild<QWidget *>(QStringLiteral("storeSiteCard"));
                return !panelState().loading && !panelState().busy && panelState().siteStatus
                       && siteCard && siteCard->isVisible();
            },
            5000);
    }

    void storeAutoSync(bool on)
    {
        BusinessProfile profile = state().settings().loadOrCreateSettings();
        profile.builderSyncCatalog = on;
        state().settings().saveSettings(profile);
    }
    bool storedAutoSync() { return state().settings().loadOrCreateSettings().builderSyncCatalog; }

    void linkSite(int version, QJsonArray domains = {})
    {
        builder().setSite(QJsonObject{{"name", "Almacén Ana"},
                                      {"slug", "almacen-ana"},
                                      {"publishedVersion", version},
                                      {"public_url", "https://almacen-ana.tienda.test"},
                                      {"base_domain", "tienda.test"},
                                      {"site_ip", "203.0.113.7"},
                                      {"domains", domains}});
    }

    // Acts on the dialog of that type as soon as it is shown (it runs modally).
    template<typename Dialog>
    void onNextDialog(std::function<void(Dialog *)> act)
    {
        whenDialogShown<Dialog>(&m_window, std::move(act));
    }

private:
    RecordingLinkOpener m_opener;
    RecordingClipboard m_clipboard;
    QWidget m_window;
    MyStoreScreen *m_screen = nullptr;
    WidgetDriver m_driver;
};
