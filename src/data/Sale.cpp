/*
 * Builds new sales and sale lines, both stamped with the current time.
 */
#include "Sale.h"

Sale initSale()
{
    Sale sale;
    sale.lastUpdated = DateTime::now();
    return sale;
}

SaleItem initSaleItem()
{
    SaleItem item;
    item.lastUpdated = DateTime::now();
    // The member default is NaN, which any sum would carry on, so a new line starts at 0.
    item.returnedQuantity = 0;
    return item;
}
