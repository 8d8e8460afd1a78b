/*
 * Hands the point of sale a function that opens the product editor, so the screen reaches it
 * through a hook.
 */
#include "NewProductHook.h"

#include "pos/cart/PosState.h"
#include "pos/screens/cart/PosScreen.h"

#include "app/ShellJobs.h"
#include "catalog/CatalogState.h"
#include "catalog/screens/editor/ProductEditorScreen.h"

namespace {

void openNewProduct(PosScreen &screen, std::function<void()> closed)
{
    auto *editor = new ProductEditorScreen(CatalogState::instance(), std::nullopt, screen.window());
    editor->setWindowFlag(Qt::Window);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->resize(screen.window()->size());
    QObject::connect(editor, &ProductEditorScreen::finished, editor, &QWidget::close);
    // Closing deletes the editor, so this tells the caller once it is gone, whichever way it was
    // closed.
    QObject::connect(editor, &QObject::destroyed, [closed] { closed(); });
    editor->show();
}

} // namespace

void registerNewProductHook()
{
    // The profile's point of sale state exists only once a session has started.
    ShellJobRegistry::instance().addHook(
        [] { PosState::instance().hooks().openNewProduct = openNewProduct; }, {});
}
