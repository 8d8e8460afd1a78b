#pragma once

#include "support/ProductSamples.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "pos/cart/CartState.h"
#include "pos/cart/PosState.h"
#include "pos/promotions/ActivePromotions.h"
#include "pos/screens/cart/ClickSound.h"
#include "pos/screens/cart/PosScreen.h"

#include "catalog/LiveProducts.h"
#include "data/PromotionStorage.h"
#include "data/RoleQueries.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Counts the clicks of products reaching the cart.
class CountingClickSound final : public ClickSound
{
public:
    CountingClickSound() { ClickSound::setInstance(this); }
    ~CountingClickSound() override { ClickSound::setInstance(nullptr); }
    void play() override { ++clicks; }
    int clicks = 0;
};

inline Promotion promotion(const QString &name, const QString &type,
                           const std::function<void(Promotion &)> &set)
{
    Promotion p = initPromotion();
    p.name = name;
    p.type = type;
    p.companyId = companyIdValue();
    p.isActive = true;
    set(p);
    return p;
}

// Buying one of `trigger` gives one `gift`.
inline Promotion gift(const QString &name, qint64 trigger, qint64 gift)
{
    return promotion(name, kPromotionBonusProduct, [=](Promotion &p) {
        p.applicableProductIds = QList<qint64>{trigger};
        p.triggerQty = 1;
        p.bonusQty = 1;
        p.bonusProductId = gift;
    });
}

// A POS screen over a profile database with the sample products, a user holding exactly the
// given keys, and the click sound counted.
class PosScreenFixture
{
public:
    explicit PosScreenFixture(const QStringList &permissions = allKeys())
        : samples(storeProductSamples(shell.profile())),
          promotions(shell.db()),
          live(shell.db()),
          pos(shell.db(), shell.state().currentUser(), promotions)
    {
        Role role = initRole();
        role.code = QStringLiteral("PRUEBA");
        role.name = QStringLiteral("Prueba");
        role.permissions = permissions;
        shell.profile().store(role);
        shell.state().currentUser().set(shell.addUser(QStringLiteral("Caja"), role.code, "1234"));
    }

    static QStringList allKeys()
    {
        return {QStringLiteral("pos.view"), QStringLiteral("pos.sale"),
                QStringLiteral("pos.discount"), QStringLiteral("clients.manage")};
    }

    // Builds the screen (after the hooks are installed) at the size, shown and active.
    PosScreen &open(QSize size = QSize(1100, 700))
    {
        screen = std::make_unique<PosScreen>(shell.state(), pos, live);
        screen->resize(size);
        screen->show();
        screen->activateWindow();
        if (!QTest::qWaitForWindowActive(screen.get()))
            qFatal("screen not shown");
        driver.setRoot(screen.get());
        return *screen;
    }

    QLineEdit *searchField() const
    {
        return driver.find<QLineEdit>(QStringLiteral("productSearchField"));
    }
    const QList<CartLine> &lines() { return pos.cart().lines(); }

    // Runs `act` on the modal dialog that the next step opens, once it is shown.
    static void onDialog(std::function<void(QWidget *dialog)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                qFatal("no dialog open");
            act(dialog);
        });
    }

    ShellStateFixture shell;
    ProductSamples samples;
    ActivePromotions promotions;
    LiveProducts live;
    PosState pos;
    CountingClickSound sound;
    std::unique_ptr<PosScreen> screen;
    WidgetDriver driver;
};
