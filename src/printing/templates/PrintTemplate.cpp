/*
 * Moves print options between the stored business record, the template editor and its preview.
 * printTemplateStateOf fills the editor from the record, and savePrintTemplate writes the six
 * options back. For the preview, templatePreviewReceipt joins the editor's unsaved options with
 * the business's details and fixed sample figures, and buildTemplatePreview lays the result out as
 * a document. The preview path takes no store and saves nothing.
 */
#include "PrintTemplate.h"

#include "EditedReceiptPdf.h"
#include "app/SettingsStore.h"
#include "data/Clock.h"
#include "printing/receipts/ReceiptStyle.h"
#include "printing/receipts/SaleReceiptData.h"

namespace {

// The field is passed as a pointer to member, so one helper serves every optional text field. The
// sample is used both when no record is loaded and when the field fails hasText.
QString storedOr(const std::optional<BusinessProfile> &settings,
                 std::optional<QString> BusinessProfile::*field, const QString &sample)
{
    return settings && hasText((*settings).*field) ? *((*settings).*field) : sample;
}

} // namespace

PrintTemplateState printTemplateStateOf(const std::optional<BusinessProfile> &settings)
{
    PrintTemplateState state;
    if (!settings)
        return state;
    state.policies = settings->returnPolicyNotes.value_or(QString());
    state.footer = settings->receiptFooter.value_or(QString());
    state.format = settings->defaultPrintFormat;
    state.ticketWidth = settings->paperWidth;
    state.showTaxes = settings->receiptShowTaxes;
    state.showDiscounts = settings->receiptShowDiscounts;
    return state;
}

ReceiptData templatePreviewReceipt(const PrintTemplateState &state,
                                   const std::optional<BusinessProfile> &settings)
{
    ReceiptData receipt;
    receipt.number = QStringLiteral("PREVIEW-0001");
    receipt.date = Clock::instance().now();
    receipt.kind = ReceiptKind::SaleTicket;
    receipt.title = QStringLiteral("TICKET DE VENTA");
    receipt.subtitle = QStringLiteral("Ticket B - N° 0001-00000123");
    // Unlike the fields read through storedOr, the name of a loaded record is used as it stands,
    // even when empty.
    receipt.businessName = settings ? settings->businessName : QStringLiteral("Mi Negocio");
    receipt.businessTaxId = storedOr(settings, &BusinessProfile::taxId,
                                     QStringLiteral("20-12345678-9"));
    receipt.businessAddress = storedOr(settings, &BusinessProfile::address,
                                       QStringLiteral("Calle Falsa 123"));
    receipt.businessPhone = storedOr(settings, &BusinessProfile::phone,
                                     QStringLiteral("1122334455"));
    if (settings && hasText(settings->logoPath))
        receipt.logoPath = settings->logoPath;
    receipt.clientName = QStringLiteral("Cliente de Prueba");
    receipt.clientDocument = QStringLiteral("30123456");
    receipt.clientAddress = QStringLiteral("Avenida Siempre Viva 742");
    // The sample amounts agree with each other: 2 x 500 less 100 gives 900, the lines add up to
    // 1900, and 1900 + 399 gives the total of 2299. Change them together.
    receipt.lines = {ReceiptLine{QStringLiteral("Producto A"), 1, 1000, 0, 1000},
                     ReceiptLine{QStringLiteral("Producto B"), 2, 500, 100, 900}};
    receipt.netAmount = 1900;
    receipt.taxAmount = 399;
    receipt.discountAmount = 100;
    receipt.total = 2299;
    receipt.exemptAmount = 0;
    receipt.showTaxes = state.showTaxes;
    receipt.showDiscounts = state.showDiscounts;
    receipt.sellerName = QStringLiteral("Vendedor 1");
    receipt.paymentCondition = QStringLiteral("Efectivo");
    // Trimmed just as savePrintTemplate trims, so the preview shows the texts as they would be
    // stored.
    receipt.policies = state.policies.trimmed();
    receipt.footer = state.footer.trimmed();
    receipt.format = receiptFormatFor(state.format, state.ticketWidth);
    return receipt;
}

LayoutDocument buildTemplatePreview(const PrintTemplateState &state,
                                    const std::optional<BusinessProfile> &settings)
{
    return buildEditedReceiptPdf(templatePreviewReceipt(state, settings));
}

BusinessProfile savePrintTemplate(SettingsStore &store, const PrintTemplateState &state)
{
    BusinessProfile stored = store.loadOrCreateSettings();
    // A cleared text is stored as a present but empty value, not as an absent one.
    stored.returnPolicyNotes = state.policies.trimmed();
    stored.receiptFooter = state.footer.trimmed();
    stored.defaultPrintFormat = state.format;
    stored.paperWidth = state.ticketWidth;
    stored.receiptShowTaxes = state.showTaxes;
    stored.receiptShowDiscounts = state.showDiscounts;
    store.saveSettings(stored);
    return stored;
}
