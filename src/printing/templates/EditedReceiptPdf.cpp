/*
 * Loads the font theme and the logo in one place and hands them, with the receipt, to the layout
 * its format selects.
 */
#include "EditedReceiptPdf.h"

#include "EditedReceiptLayouts.h"
#include "printing/receipts/ReceiptData.h"
#include "printing/receipts/ReceiptFonts.h"
#include "printing/receipts/ReceiptLogo.h"

LayoutDocument buildEditedReceiptPdf(const ReceiptData &receipt)
{
    const FontTheme &fonts = ReceiptFonts::theme();
    const QImage logo = loadReceiptLogo(receipt.logoPath);
    switch (receipt.format) {
    case ReceiptFormat::Thermal58:
        return editedRollDocument(receipt, logo, fonts, 58);
    case ReceiptFormat::Thermal80:
        return editedRollDocument(receipt, logo, fonts, 80);
    case ReceiptFormat::A4Invoice:
        return editedInvoiceDocument(receipt, logo, fonts);
    case ReceiptFormat::DigitalVoucher:
        return editedVoucherDocument(receipt, logo, fonts);
    }
    // Reached only by a format value that matches no case; having no default label lets the
    // compiler warn about an enumerator left out.
    return editedRollDocument(receipt, logo, fonts, 80);
}
