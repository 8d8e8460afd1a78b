/*
 * Connects the purchase entry to the invoice reader screen and supplies the functions through
 * which that screen reaches the settings and the suppliers. readInvoice() fills the options, runs
 * the screen modally and, once confirmed, turns its state into a ScannedPurchase; otherwise it
 * returns nullopt. The free functions turn the exceptions they catch into nullopt or a failed
 * Outcome, so the screen gets a message to show.
 */
#include "InvoiceReaderModule.h"

#include "InvoiceReaderScreen.h"
#include "partners/invoicereader/GeminiVisionService.h"
#include "partners/invoicereader/InvoiceReaderHook.h"
#include "partners/purchases/ScannedPurchaseBuilding.h"
#include "partners/suppliers/SupplierState.h"

#include "app/InstallationSettings.h"
#include "app/PermissionSet.h"
#include "app/SettingsStore.h"
#include "app/ShellState.h"
#include "data/storage/DatabaseError.h"
#include "ui/ModalDialog.h"

#include <QDateTime>

namespace {

std::optional<QString> storedAiKeySetting()
{
    // A database error gives the same answer as a setting without keys.
    try {
        return SupplierState::instance().shell().businessProfile().value().geminiApiKey;
    } catch (const DatabaseError &) {
        return std::nullopt;
    }
}

Outcome storeAiKeySetting(const std::optional<QString> &setting)
{
    ShellState &shell = SupplierState::instance().shell();
    // Checked before anything is loaded or written, so a refused user changes nothing.
    if (!shell.permissions().hasPermission(QStringLiteral("settings.manage")))
        return Outcome::failure(QStringLiteral("No se pudo guardar la clave: tu usuario no tiene permiso para modificar la configuración."));
    try {
        // The profile is loaded afresh and one field changed, so the other settings are written
        // back as just read.
        BusinessProfile profile = shell.settings().loadOrCreateSettings();
        profile.geminiApiKey = setting;
        shell.settings().saveSettings(profile);
    } catch (const DatabaseError &error) {
        return Outcome::failure(QStringLiteral("No se pudo guardar la clave: ") + error.message());
    }
    // storedAiKeySetting() reads through businessProfile(), which could otherwise go on giving the
    // former key. A failed save returns before this point.
    shell.businessProfile().invalidate();
    return Outcome::success();
}

Outcome saveSupplierRules(const Supplier &supplier)
{
    // A copy is saved, so the caller's supplier stays as it was.
    Supplier changed = supplier;
    try {
        SupplierState::instance().repository().saveSupplier(changed);
    } catch (const MessageError &error) {
        return Outcome::failure(QStringLiteral("No se pudo guardar el proveedor: ") + error.message());
    }
    return Outcome::success();
}

class InvoiceReader final : public InvoiceReaderHook
{
public:
    QCoro::Task<std::optional<ScannedPurchase>> readInvoice(QWidget *over, Supplier supplier, QList<Product> products,
                                                            std::optional<QString> attachedFile) override
    {
        InvoiceReaderScreen::Options options;
        options.supplier = std::move(supplier);
        options.products = std::move(products);
        options.initialFilePath = std::move(attachedFile);
        options.services.aiKeySetting = storedAiKeySetting;
        options.services.storeAiKeySetting = storeAiKeySetting;
        options.services.saveSupplier = saveSupplierRules;
        // Made at the first reading: its addresses come from the installation file, which is
        // found beside the executable only once the application exists.
        if (!m_gemini)
            m_gemini.emplace();
        // The pointer stays valid between readings: m_gemini is filled once and the reader that
        // holds it is static.
        options.gemini = &*m_gemini;
        options.ownPostalCode = InstallationSettings::instance().invoiceOwnPostalCode;
        ModalDialog<InvoiceReaderScreen> reader(std::move(options), over);
        if (!reader.exec())
            co_return std::nullopt;
        // The screen's done() has already closed the state, yet its rows are read only here, so
        // close() has to leave them in place.
        co_return buildScannedPurchase(reader->state(), QDateTime::currentMSecsSinceEpoch());
    }

private:
    std::optional<GeminiVisionService> m_gemini;
};

} // namespace

void registerInvoiceReader()
{
    // Static because the hook is given a plain pointer, which must stay valid after this function
    // returns.
    static InvoiceReader reader;
    InvoiceReaderHook::setInstance(&reader);
}
