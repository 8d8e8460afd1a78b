#pragma once

#include "data/storage/Collection.h"
#include "SaleStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Sale> saleCollection(Database &db);

Query<Sale> filterSalesNotDeleted(Query<Sale> query);
Query<Sale> filterSalesNotSynced(Query<Sale> query);
// date after the time; a sale dated exactly at it matches only when included.
Query<Sale> filterSalesAfter(Query<Sale> query, DateTime time, bool included = false);
// date on or before the time.
Query<Sale> filterSalesBefore(Query<Sale> query, DateTime time);
// date from lower to upper, both included.
Query<Sale> filterSalesBetween(Query<Sale> query, DateTime lower, DateTime upper);
Query<Sale> sortSalesByDateAsc(Query<Sale> query);
Query<Sale> sortSalesByDateDesc(Query<Sale> query);
// clientId equals the id.
Query<Sale> filterSalesByClient(Query<Sale> query, qint64 clientId);
// Reads only what the shift totals add up: date, total, appliedVouchersAmount,
// paymentMethod, isCashOnDelivery, shippingStatus and isDeleted.
Query<Sale> onlySaleTotalsProperties(Query<Sale> query);
// A delivery reminder is set and dated strictly before the time, however long ago.
Query<Sale> filterSalesWithReminderBefore(Query<Sale> query, DateTime time);
// deliveryReminderDate, earliest first.
Query<Sale> sortSalesByReminderDate(Query<Sale> query);
// marketplaceOrderId equals the text exactly.
Query<Sale> filterSalesByMarketplaceOrderId(Query<Sale> query, const QString &orderId);
// The credit notes that annul the sale of that syncId.
Query<Sale> filterCreditNotesOf(Query<Sale> query, const QString &saleSyncId);
// shippingProvider holds a text, the empty text too: the sale was handed to a carrier.
Query<Sale> filterSalesWithShippingProvider(Query<Sale> query);
// total strictly above the amount.
Query<Sale> filterSalesWithTotalAbove(Query<Sale> query, double amount);
// Reads only what the dispatch list shows and its dialog edits: date, clientName,
// shippingProvider, shippingStatus, trackingNumber, isCashOnDelivery and paymentMethod.
Query<Sale> onlyDispatchProperties(Query<Sale> query);
// Reads only what a new route sheet offers: date, total, isFiscal, clientId, clientName,
// shippingProvider, shippingStatus, isCashOnDelivery, deliveryNote, isDeleted and isReturned.
Query<Sale> onlyRouteCandidateProperties(Query<Sale> query);
