#include "PosModulePages.h"

#include "PromotionRepository.h"
#include "PromotionsScreen.h"

#include "app/ShellState.h"
#include "catalog/LiveProducts.h"
#include "shell/ShellPages.h"

namespace {

QWidget *createPromotionsScreen(const ShellPageContext &context, QWidget *parent)
{
    auto *products = new LiveProducts(context.state.database());
    auto *screen = new PromotionsScreen(PromotionRepository::instance(), [products] { return products->value(); },
                                        parent);
    products->setParent(screen);
    return screen;
}

} // namespace

void registerPosModulePages()
{
    ShellPageRegistry::instance().add({PromotionsModule, QStringLiteral("Promociones"), IconKind::PriceTag,
                                       QStringLiteral("promotions.view"), createPromotionsScreen});
}
