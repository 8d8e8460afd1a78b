#include "ProductAiTexts.h"

// The writer installed for the product editor by the assistant's module.
namespace {

ProductAiTexts *g_aiTexts = nullptr;

} // namespace

ProductAiTexts *ProductAiTexts::installed()
{
    return g_aiTexts;
}

void ProductAiTexts::install(ProductAiTexts *texts)
{
    g_aiTexts = texts;
}
