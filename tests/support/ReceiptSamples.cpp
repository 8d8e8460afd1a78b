/*
 * Each call starts from the record its init function gives and fills in fixed values, so a test
 * can change its copy without touching another's. Fields not set here keep what the init function
 * gave them.
 */
#include "ReceiptSamples.h"

BusinessProfile sampleSettings()
{
    BusinessProfile settings = initBusinessProfile();
    settings.businessName = QStringLiteral("Almacén Don Pepe");
    settings.vatCondition = QStringLiteral("Responsable Inscripto");
    settings.taxId = QStringLiteral("30-71234567-8");
    settings.receiptFooter = QStringLiteral("¡Gracias por su compra!");
    return settings;
}

SaleItem sampleItem(const QString &name, double quantity, double unitPrice)
{
    SaleItem item = initSaleItem();
    item.productName = name;
    item.quantity = quantity;
    item.unitPrice = unitPrice;
    item.subtotal = quantity * unitPrice;
    item.vatRate = 21;
    return item;
}

Sale fiscalSale(int lines)
{
    Sale sale = initSale();
    sale.id = 42;
    sale.date = DateTime::fromLocal(2024, 3, 5, 9, 7);
    sale.isFiscal = true;
    sale.invoiceLetter = QStringLiteral("B");
    sale.invoiceType = 6;
    sale.pointOfSale = 1;
    sale.invoiceNumber = 42;
    sale.cae = QStringLiteral("74123456789012");
    sale.caeVoidDate = DateTime::fromLocal(2024, 3, 15);
    sale.qrDataUrl = kQrDataUrl;
    sale.paymentMethod = QStringLiteral("Efectivo");
    double total = 0;
    // Each line is one unit at 121, so the total is 121 times the count; with no lines the sale
    // has no items and a total of 0.
    for (int i = 0; i < lines; ++i) {
        sale.items << sampleItem(QStringLiteral("Producto %1").arg(i + 1), 1, 121);
        total += 121;
    }
    sale.total = total;
    // The total includes 21% VAT: two lines make 242, of which about 200 is net and 42 is VAT.
    // Taking the VAT as the remainder keeps both parts adding up to the total.
    sale.netAmount = total / 1.21;
    sale.vatAmount = total - *sale.netAmount;
    return sale;
}

Sale internalSale()
{
    Sale sale = initSale();
    sale.id = 7;
    sale.date = DateTime::fromLocal(2024, 3, 5, 9, 7);
    sale.invoiceLetter = QStringLiteral("X");
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.items << sampleItem(QStringLiteral("Yerba"), 1, 121);
    sale.total = 121;
    return sale;
}
