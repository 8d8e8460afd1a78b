#pragma once

#include "data/Voucher.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class Database;
class LiveProducts;
class SalesService;
class ShellState;

// Reads the first voucher stored with exactly that code (deleted ones too).
using VoucherLookup = std::function<QCoro::Task<std::optional<Voucher>>(QString code)>;
VoucherLookup storedVoucherLookup(Database &db);

// What a checkout works with beyond the sale screen: the shell state (settings, rights), the
// sales service, the live products re-read after a sale, and the voucher reader.
struct CheckoutServices
{
    ShellState *shell = nullptr;
    SalesService *sales = nullptr;
    LiveProducts *live = nullptr;
    VoucherLookup vouchers;
};
