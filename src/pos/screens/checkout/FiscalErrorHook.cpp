#include "FiscalErrorHook.h"

#include "pos/cart/PosHooks.h"
#include "pos/cart/PosState.h"

#include "app/ShellJobs.h"
#include "fiscal/screens/FiscalErrorDialog.h"
#include "ui/ModalDialog.h"

namespace {

// Waits for the dialog, as the checkout does: true when "Guardar como Comprobante X" was chosen.
bool showFiscalErrorDialog(QWidget *parent, const FiscalErrorNotice &notice)
{
    FiscalErrorReport report = FiscalErrorReport::read(notice.fiscal, notice.message);
    // The checkout's own authoriser kept the short report of the attempt that failed.
    if (notice.fiscal)
        report.lastReport = notice.report;
    bool saveAsX = false;
    std::function<void()> onSaveAsX;
    if (notice.offerSaveAsX)
        onSaveAsX = [&saveAsX] { saveAsX = true; };
    ModalDialog<FiscalErrorDialog> dialog(parent, std::move(report), notice.title, std::move(onSaveAsX));
    dialog.exec();
    return saveAsX && dialog.get();
}

} // namespace

void registerFiscalErrorHook()
{
    // The profile's point of sale state exists only once a session has started.
    ShellJobRegistry::instance().addHook(
        [] { PosState::instance().hooks().showFiscalError = showFiscalErrorDialog; }, {});
}
