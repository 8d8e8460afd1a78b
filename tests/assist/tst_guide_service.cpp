#include "assist/screens/GuideModules.h"
#include "assist/screens/GuideService.h"
#include "assist/screens/TourOverlay.h"

#include "support/TempHome.h"

#include "data/ProfileKey.h"
#include "shell/ShellPages.h"
#include "ui/GuideKeys.h"
#include "ui/SnackBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

QWidget *anchor(QWidget *parent, const QString &key, const QString &text)
{
    auto *button = new QPushButton(key, parent);
    button->setProperty("guideKey", key);
    button->setProperty("guideText", text);
    parent->layout()->addWidget(button);
    return button;
}

// A window holding a screen with the cash register's three anchors, the middle one hidden.
struct CashWindow
{
    QWidget window;
    QWidget *screen;

    CashWindow() : screen(new QWidget(&window))
    {
        window.resize(800, 600);
        (new QVBoxLayout(&window))->addWidget(screen);
        new QVBoxLayout(screen);
        anchor(screen, GuideKeys::cashClose, QStringLiteral("cerrar"));
        anchor(screen, GuideKeys::cashMovement, QStringLiteral("mover"))->setVisible(false);
        anchor(screen, GuideKeys::cashOpen, QStringLiteral("abrir"));
    }
};

const QStringList kCashKeys{GuideKeys::cashOpen, GuideKeys::cashMovement, GuideKeys::cashClose};

// Shows the window and lets the guide check after the first frame run.
void showAndSettle(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TstGuideService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        setCurrentProfileId(QStringLiteral("a"));
    }
    void cleanup()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        ShellPageRegistry::instance().clear();
        setCurrentProfileId(QString());
        m_home.reset();
    }

    void firstVisitShowsTheVisibleElementsInOrderOnce()
    {
        GuideService &guides = GuideService::instance();
        {
            CashWindow cash;
            guides.scheduleScreenGuide(cash.screen, QStringLiteral("caja"), kCashKeys);
            showAndSettle(cash.window);
            TourOverlay *tour = TourOverlay::current(&cash.window);
            QVERIFY(tour);
            QCOMPARE(tour->stepText(), QStringLiteral("abrir"));
            tour->next();
            QCOMPARE(tour->stepText(), QStringLiteral("cerrar"));
            QVERIFY(guides.isGuideSeen(QStringLiteral("caja")));
            QVERIFY(m_home->preferences().boolValue(QStringLiteral("a:guide_seen_caja")).value_or(false));
            tour->next();
            QVERIFY(!TourOverlay::current(&cash.window));
        }
        CashWindow again;
        guides.scheduleScreenGuide(again.screen, QStringLiteral("caja"), kCashKeys);
        showAndSettle(again.window);
        QVERIFY(!TourOverlay::current(&again.window));
    }

    void aScreenGoneBeforeItsFrameStartsNothing()
    {
        auto *cash = new CashWindow;
        GuideService::instance().scheduleScreenGuide(cash->screen, QStringLiteral("caja"), kCashKeys);
        cash->window.show();
        delete cash;
        QCoreApplication::processEvents();
        QVERIFY(!GuideService::instance().isGuideSeen(QStringLiteral("caja")));
    }

    void guideModeOffStartsNothingByItselfButTheButtonStillWorks()
    {
        GuideService &guides = GuideService::instance();
        guides.setGuideModeEnabled(false);
        CashWindow cash;
        guides.scheduleScreenGuide(cash.screen, QStringLiteral("caja"), kCashKeys);
        showAndSettle(cash.window);
        QVERIFY(!TourOverlay::current(&cash.window));
        QVERIFY(!guides.isGuideSeen(QStringLiteral("caja")));
        QVERIFY(guides.startScreenGuide(cash.screen, kCashKeys));
        QVERIFY(TourOverlay::current(&cash.window));
    }

    void aPendingModuleHoldsOtherToursUntilItsScreenTakesIt()
    {
        GuideService &guides = GuideService::instance();
        guides.setPendingGuide(QStringLiteral("producto"));
        CashWindow cash;
        guides.scheduleScreenGuide(cash.screen, QStringLiteral("caja"), kCashKeys);
        showAndSettle(cash.window);
        QVERIFY(!TourOverlay::current(&cash.window));
        QCOMPARE(guides.peekPendingGuide(), std::optional<QString>(QStringLiteral("producto")));

        // The pending module plays even when already seen, and is taken.
        guides.markGuideSeen(QStringLiteral("producto"));
        QWidget form;
        new QVBoxLayout(&form);
        anchor(&form, GuideKeys::productName, QStringLiteral("nombre"));
        guides.scheduleScreenGuide(&form, QStringLiteral("producto"), {GuideKeys::productName});
        showAndSettle(form);
        QVERIFY(TourOverlay::current(&form));
        QVERIFY(!guides.peekPendingGuide());
    }

    void aKeptScreenShownAgainPlaysTheTourAskedForIt()
    {
        // The shell keeps its pages: the cash screen was visited and left before "Iniciar".
        GuideService &guides = GuideService::instance();
        guides.markGuideSeen(QStringLiteral("caja"));
        CashWindow cash;
        guides.scheduleScreenGuide(cash.screen, QStringLiteral("caja"), kCashKeys);
        showAndSettle(cash.window);
        QVERIFY(!TourOverlay::current(&cash.window));
        cash.screen->hide();
        showAndSettle(cash.window);
        QVERIFY(!TourOverlay::current(&cash.window));

        guides.setPendingGuide(QStringLiteral("caja"));
        cash.screen->show();
        QCoreApplication::processEvents();
        QVERIFY(TourOverlay::current(&cash.window));
        QCOMPARE(TourOverlay::current(&cash.window)->stepText(), QStringLiteral("abrir"));
        QVERIFY(!guides.peekPendingGuide());
    }

    void aTourWithoutElementsStartsNothingAndStaysUnseen()
    {
        GuideService &guides = GuideService::instance();
        guides.setPendingGuide(QStringLiteral("caja"));
        QWidget empty;
        new QVBoxLayout(&empty);
        guides.scheduleScreenGuide(&empty, QStringLiteral("caja"), kCashKeys);
        showAndSettle(empty);
        QVERIFY(!TourOverlay::current(&empty));
        QVERIFY(!guides.isGuideSeen(QStringLiteral("caja")));
        QVERIFY(!guides.peekPendingGuide());
    }

    void resetClearsOnlyTheOpenProfilesSeenFlags()
    {
        GuideService &guides = GuideService::instance();
        guides.markGuideSeen(QStringLiteral("pos"));
        guides.setGuideModeEnabled(false);
        guides.setPendingGuide(QStringLiteral("caja"));
        setCurrentProfileId(QStringLiteral("b"));
        guides.markGuideSeen(QStringLiteral("pos"));
        setCurrentProfileId(QStringLiteral("a"));
        guides.resetGuides();
        QVERIFY(!guides.isGuideSeen(QStringLiteral("pos")));
        QVERIFY(!guides.isGuideModeEnabled());
        QVERIFY(guides.peekPendingGuide());
        setCurrentProfileId(QStringLiteral("b"));
        QVERIFY(guides.isGuideSeen(QStringLiteral("pos")));
    }

    void openGuideModuleSetsPendingOnlyWithTheRights_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("opens");
        QTest::newRow("caja with view") << "caja" << QStringList{"cash.view"} << true;
        QTest::newRow("caja without view") << "caja" << QStringList{"pos.view"} << false;
        QTest::newRow("producto view only") << "producto" << QStringList{"inventory.view"} << false;
        QTest::newRow("producto with manage") << "producto" << QStringList{"inventory.view", "inventory.manage"}
                                              << true;
        QTest::newRow("arca view only") << "arca" << QStringList{"settings.view"} << false;
        QTest::newRow("arca with manage") << "arca" << QStringList{"settings.view", "settings.manage"} << true;
    }
    void openGuideModuleSetsPendingOnlyWithTheRights()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, permissions);
        QFETCH(bool, opens);
        ShellPageRegistry &pages = ShellPageRegistry::instance();
        const auto none = [](const ShellPageContext &, QWidget *) -> QWidget * { return nullptr; };
        pages.add({ShellModule(2), QStringLiteral("Caja"), IconKind::Wallet, QStringLiteral("cash.view"), none});
        pages.add({ShellModule(3), QStringLiteral("Inventario"), IconKind::Inventory, QStringLiteral("inventory.view"),
                   none});
        pages.add({ShellModule(11), QStringLiteral("Ajustes"), IconKind::Settings, QStringLiteral("settings.view"),
                   none});
        GuideService &guides = GuideService::instance();
        guides.setPendingGuide(QStringLiteral("pos"));
        QList<int> selected;
        QWidget context;
        guides.openGuideModule(*findGuideModule(module), &context, QSet<QString>(permissions.begin(), permissions.end()),
                               [&](int index) { selected.append(index); });
        QCOMPARE(guides.peekPendingGuide(), std::optional<QString>(opens ? module : QStringLiteral("pos")));
        QCOMPARE(selected, opens ? QList<int>{findGuideModule(module)->shellModule} : QList<int>{});
    }

    void aPendingModuleNoScreenTakesIsDropped_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a page without its tour") << "meli" << false;
        QTest::newRow("the new-product form") << "producto" << true;
        QTest::newRow("the fiscal tab") << "arca" << true;
    }
    void aPendingModuleNoScreenTakesIsDropped()
    {
        QFETCH(QString, module);
        QFETCH(bool, kept);
        ShellPageRegistry &pages = ShellPageRegistry::instance();
        const auto none = [](const ShellPageContext &, QWidget *) -> QWidget * { return nullptr; };
        pages.add({ShellModule(3), QStringLiteral("Inventario"), IconKind::Inventory,
                   QStringLiteral("inventory.view"), none});
        pages.add({ShellModule(11), QStringLiteral("Ajustes"), IconKind::Settings,
                   QStringLiteral("settings.view"), none});
        pages.add({ShellModule(14), QStringLiteral("Mercado Libre"), IconKind::ShoppingBag,
                   QStringLiteral("marketplace.view"), none});
        GuideService &guides = GuideService::instance();
        QWidget placeholder;
        guides.openGuideModule(*findGuideModule(module), &placeholder,
                               {"inventory.view", "inventory.manage", "settings.view",
                                "settings.manage", "marketplace.view"},
                               [&](int) { placeholder.show(); });
        QCOMPARE(guides.peekPendingGuide(), std::optional<QString>(module));
        QCoreApplication::processEvents();
        QCOMPARE(guides.peekPendingGuide(), kept ? std::optional<QString>(module) : std::nullopt);

        // Other screens play their own tours again.
        CashWindow cash;
        guides.scheduleScreenGuide(cash.screen, QStringLiteral("caja"), kCashKeys);
        showAndSettle(cash.window);
        QCOMPARE(TourOverlay::current(&cash.window) != nullptr, !kept);
    }

    void theOpenedModulesScreenStillTakesItsTour()
    {
        ShellPageRegistry::instance().add(
            {ShellModule(2), QStringLiteral("Caja"), IconKind::Wallet, QStringLiteral("cash.view"),
             [](const ShellPageContext &, QWidget *) -> QWidget * { return nullptr; }});
        GuideService &guides = GuideService::instance();
        guides.markGuideSeen(QStringLiteral("caja"));
        CashWindow cash;
        guides.scheduleScreenGuide(cash.screen, QStringLiteral("caja"), kCashKeys);
        cash.screen->hide();
        showAndSettle(cash.window);
        guides.openGuideModule(*findGuideModule(QStringLiteral("caja")), &cash.window,
                               {"cash.view"}, [&](int) { cash.screen->show(); });
        QCoreApplication::processEvents();
        QVERIFY(TourOverlay::current(&cash.window));
        QVERIFY(!guides.peekPendingGuide());
    }

    void theHelpCentresTourStartsAtOnceOrTellsItHasNoSteps()
    {
        GuideService &guides = GuideService::instance();
        QWidget help;
        help.resize(600, 400);
        new QVBoxLayout(&help);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        bool selected = false;
        const GuideModule &module = *findGuideModule(QStringLiteral("ayuda"));
        guides.openGuideModule(module, &help, {}, [&](int) { selected = true; });
        QVERIFY(currentSnackBar(&help));
        anchor(&help, GuideKeys::helpGuides, QStringLiteral("guías"));
        QCoreApplication::processEvents();
        guides.openGuideModule(module, &help, {}, [&](int) { selected = true; });
        QVERIFY(TourOverlay::current(&help));
        QCOMPARE(TourOverlay::current(&help)->stepText(), QStringLiteral("guías"));
        QVERIFY(!selected);
        QVERIFY(!guides.peekPendingGuide());
    }

    void aStepOnAnotherTabBringsItsTabForward()
    {
        QWidget window;
        window.resize(800, 600);
        auto *tabs = new QTabWidget(&window);
        (new QVBoxLayout(&window))->addWidget(tabs);
        QWidget *pages[2];
        for (QWidget *&page : pages) {
            page = new QWidget;
            new QVBoxLayout(page);
            tabs->addTab(page, QStringLiteral("pestaña"));
        }
        anchor(pages[0], GuideKeys::helpAssistant, QStringLiteral("asistente"));
        anchor(pages[1], GuideKeys::helpGuides, QStringLiteral("guías"));
        // Hidden for another reason than its tab: never a step.
        anchor(pages[1], GuideKeys::cashOpen, QStringLiteral("caja"))->hide();
        showAndSettle(window);
        tabs->setCurrentIndex(1);
        const QStringList keys{GuideKeys::helpAssistant, GuideKeys::cashOpen,
                               GuideKeys::helpGuides};
        QCOMPARE(visibleTourSteps(&window, keys).size(), 2);
        QVERIFY(GuideService::instance().startScreenGuide(tabs, keys));
        TourOverlay *tour = TourOverlay::current(&window);
        QCOMPARE(tour->stepText(), QStringLiteral("asistente"));
        QCOMPARE(tabs->currentIndex(), 0);
        tour->next();
        QCOMPARE(tour->stepText(), QStringLiteral("guías"));
        QCOMPARE(tabs->currentIndex(), 1);
    }

    void theModulesTableHoldsEachKeyOnce()
    {
        QCOMPARE(guideModules().size(), 17);
        QSet<QString> keys;
        int count = 0;
        for (const GuideModule &module : guideModules()) {
            count += module.highlightKeys.size();
            keys.unite(QSet<QString>(module.highlightKeys.begin(), module.highlightKeys.end()));
        }
        QCOMPARE(count, 47);
        QCOMPARE(keys.size(), 47);
    }

    void closingATourLeavesTheFocusWhereTheScreenPutIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Saltar") << QStringLiteral("tourSkip");
        QTest::newRow("Listo") << QStringLiteral("tourNext");
    }

    void closingATourLeavesTheFocusWhereTheScreenPutIt()
    {
        QFETCH(QString, button);
        CashWindow cash;
        auto *search = new QLineEdit(cash.screen);
        cash.screen->layout()->addWidget(search);
        showAndSettle(cash.window);
        QVERIFY(QTest::qWaitForWindowActive(&cash.window));
        search->setFocus();
        TourOverlay *tour = TourOverlay::start(&cash.window,
                                               {{cash.screen, QStringLiteral("buscar")}});
        QTest::mouseClick(tour->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(!TourOverlay::current(&cash.window));
        QCOMPARE(QApplication::focusWidget(), search);
        // The first scan after the tour reaches the search.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7790001"));
        QCOMPARE(search->text(), QStringLiteral("7790001"));
    }

    void aLongExplanationShowsWhole()
    {
        CashWindow cash;
        showAndSettle(cash.window);
        const QString text =
            QStringLiteral("Acá asignás el cliente de la venta. También podés registrar un cliente "
                           "nuevo con el ícono de la persona \"+\" para venta a fiado o cuenta "
                           "corriente. ")
                .repeated(2);
        TourOverlay *tour = TourOverlay::start(&cash.window, {{cash.screen, text}});
        auto *label = tour->findChild<QLabel *>(QStringLiteral("tourText"));
        QCOMPARE(label->text(), text);
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

private:
    std::unique_ptr<TempHome> m_home;
};

QTEST_MAIN(TstGuideService)
#include "tst_guide_service.moc"
