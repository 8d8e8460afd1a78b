#pragma once

#include "support/ProductSamples.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "pos/ActivePromotions.h"
#include "pos/CartState.h"
#include "pos/ClickSound.h"
#include "pos/PosScreen.h"
#include "pos/PosState.h"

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

// Sample products, stored in this order (ids 1…7):
// 1 Yerba Mate, barcode 7790001, "Almacén", 1500, "Mayorista" 1200 and " Mayorista" 1100;
// 2 Remera with variants "REM-S" (Talle S, 2500, stock 3) and "REM-M" (Talle M, no price, stock 0);
// 3 Queso Cremoso sold by the Kg at 2000, without category, tier "" 1900;
// 4 Bolsa whose barcode is Remera's sku "REM-M";
// 5 Gorra with variants but an empty list; 6 Peluche ñandú; 7 Mate de calabaza, 100.
struct ProductSamples
{
    Product yerba, remera, queso, bolsa, gorra, peluche, mate;
};

inline Product sampleProduct(const QString &name, const QString &barcode, double price,
                             std::optional<QString> category = std::nullopt)
{
    Product p = initProduct();
    p.name = name;
    p.barcode = barcode;
    p.price = price;
    p.stock = 10;
    p.category = std::move(category);
    p.companyId = companyIdValue();
    p.unitOfMeasure = QStringLiteral("u");
    return p;
}

inline ProductSamples storeProductSamples(ProfileDatabaseFixture &profile)
{
    ProductSamples s;
    Product yerba = sampleProduct(QStringLiteral("Yerba Mate"), QStringLiteral("7790001"), 1500,
                                  QStringLiteral("Almacén"));
    yerba.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 1200.0},
                                          {QStringLiteral(" Mayorista"), 1100.0}};
    s.yerba = profile.store(yerba);
    Product remera = sampleProduct(QStringLiteral("Remera"), QStringLiteral("7790002"), 2000,
                                   QStringLiteral("Ropa"));
    remera.hasVariants = true;
    ProductVariant small = variant(QStringLiteral("REM-S"), 3);
    small.name = QStringLiteral("Talle S");
    small.price = 2500;
    ProductVariant medium = variant(QStringLiteral("REM-M"), 0);
    medium.name = QStringLiteral("Talle M");
    remera.variants = QList<ProductVariant>{small, medium};
    s.remera = profile.store(remera);
    Product queso = sampleProduct(QStringLiteral("Queso Cremoso"), QStringLiteral("7790003"), 2000);
    queso.isFractional = true;
    queso.unitOfMeasure = QStringLiteral("Kg");
    queso.customPrices = QList<PriceTier>{{QString(), 1900.0}};
    s.queso = profile.store(queso);
    s.bolsa = profile.store(sampleProduct(QStringLiteral("Bolsa"), QStringLiteral("REM-M"), 50));
    Product gorra = sampleProduct(QStringLiteral("Gorra"), QStringLiteral("7790005"), 900);
    gorra.hasVariants = true;
    gorra.variants = QList<ProductVariant>{};
    s.gorra = profile.store(gorra);
    s.peluche = profile.store(
        sampleProduct(QStringLiteral("Peluche ñandú"), QStringLiteral("7790006"), 3000));
    s.mate = profile.store(
        sampleProduct(QStringLiteral("Mate de calabaza"), QStringLiteral("7790007"), 100));
    return s;
}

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
