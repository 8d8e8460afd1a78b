#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Keys with their figures, in the order the keys were first entered.
template<typename K, typename V = double>
using OrderedFigures = QList<std::pair<K, V>>;

struct ProductRankingRow
{
    int position = 0;
    qint64 productId = 0;
    QString name;
    double qty = 0;
    double revenue = 0;
    double profit = 0;
    double margin = 0;
    bool hasCost = false;
};

struct ClientRankingRow
{
    int position = 0;
    QString name;
    int count = 0;
    double total = 0;
};

struct SupplierRankingRow
{
    int position = 0;
    QString name;
    int count = 0;
    double total = 0;
};

struct CategoryProfitRow
{
    QString name;
    double qty = 0;
    double revenue = 0;
    double cost = 0;
    double profit = 0;
    double margin = 0;
};

struct PeriodGrowth
{
    double revenueGrowth = 0;
    double profitGrowth = 0;
};

struct VatRateRow
{
    double rate = 0;
    double grossBase = 0;
    double creditNotesBase = 0;
    double netBase = 0;
    double grossVat = 0;
    double creditNotesVat = 0;
    double netVat = 0;
    QString label;
};

// Every figure the reports show for one period and one viewer. Credit notes count with
// their negative amounts; nothing here is rounded for display.
struct SalesAnalytics
{
    double revenue = 0;
    double cogs = 0;
    double netProfit = 0;
    double shrinkage = 0;
    int salesCount = 0;  // every receipt, credit notes included
    int ticketCount = 0; // the sales kept: no credit note, no sale annulled whole
    double ticketAverage = 0;
    double marginPercent = 0;
    double markupPercent = 0;
    int productsWithoutCost = 0;
    OrderedFigures<QString> paymentMethodTotals;
    OrderedFigures<DateTime> dailyRevenue; // newest day first
    OrderedFigures<DateTime> dailyCost;
    OrderedFigures<DateTime> dailyProfit;
    OrderedFigures<int> hourlyRevenue;  // 0 to 23
    OrderedFigures<int> weekdayRevenue; // 1 (Monday) to 7
    QList<CategoryProfitRow> categoryRows;
    std::optional<PeriodGrowth> growth;
    QList<ProductRankingRow> productRows;
    QList<ClientRankingRow> clientRows;
    QList<SupplierRankingRow> supplierRows;
    double grossInvoiced = 0;
    double creditNotesTotal = 0;
    double netBase = 0;
    double grossBase = 0;
    double creditNotesBase = 0;
    double grossVat = 0;
    double creditNotesVat = 0;
    double netVat = 0;
    double exemptTotal = 0;
    double fiscalGrossVat = 0;
    double fiscalCreditNotesVat = 0;
    double fiscalNetVat = 0;
    double internalGrossVat = 0;
    double internalCreditNotesVat = 0;
    double internalNetVat = 0;
    OrderedFigures<QString, int> voucherCounts;
    QList<VatRateRow> vatRateRows;
};

// The analytics of a period before any sale: the fixed keys of the payment, hour, weekday
// and receipt maps at 0.
SalesAnalytics emptySalesAnalytics();
// (current − previous) / |previous| × 100; with previous 0, 100 when current is positive, else 0.
double growthPercent(double current, double previous);
// The name of a VAT rate as the reports show it, e.g. "21% — Tasa General", "19.0%".
QString vatRateLabel(double rate);
