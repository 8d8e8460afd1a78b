#pragma once

#include <QCoroTask>

class WooCommerceService;
class WooProductPushes;
struct Product;

// PUTs {"manage_stock": true, "stock_quantity": the effective stock truncated} to the product's
// shop product. Nothing without a wooCommerceId or with the shop not switched on; a refusal
// raises MessageError ("Failed to update stock on WooCommerce: " and the answer), and so does
// a failure to reach the shop.
QCoro::Task<> sendWooStock(WooCommerceService &service, Product product);

// Reads the shop's first page of 100 products and pushes, through the pushes' queue, the stock
// of each local product linked to one whose stock differs from what the push would send (the
// truncated stock); products with variants are left out, and at most 50 pushes run a call. A
// failed push is logged and the next goes on. Answers how many pushes were made.
QCoro::Task<int> reconcileWooStock(WooCommerceService &service, WooProductPushes &pushes);

