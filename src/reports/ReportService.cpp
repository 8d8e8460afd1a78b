/*
 * Decides whose sales a user sees and starts the report computations with that restriction. Each
 * entry point that takes a user turns the period into a selection and the user into an optional
 * seller id through onlySellerFor, so the viewing rule stands in one place. The figures themselves
 * are computed by the classes it creates.
 */
#include "ReportService.h"

#include "SalesAnalyticsComputation.h"
#include "VatSalesBook.h"

#include "data/storage/DateTime.h"

std::optional<qint64> onlySellerFor(const std::optional<User> &user, bool holdsFiscalReports)
{
    // The test for no user comes first because the role is read through the optional.
    if (!user || user->role == QLatin1String("ADMIN") || holdsFiscalReports)
        return std::nullopt;
    return user->id;
}

bool salesVisibleToUser(const Sale &sale, const std::optional<User> &user, bool holdsFiscalReports)
{
    const std::optional<qint64> only = onlySellerFor(user, holdsFiscalReports);
    // With only = 7, a sale of seller 7 or of no seller passes, one of seller 8 does not.
    return !only || !sale.sellerId || *sale.sellerId == *only;
}

SalesAnalytics ReportService::computeSalesAnalytics(const ReportPeriod &period,
                                                    const std::optional<User> &user,
                                                    bool holdsFiscalReports)
{
    return computeSalesAnalytics(reportPeriodWindow(period),
                                 onlySellerFor(user, holdsFiscalReports));
}

SalesAnalytics ReportService::computeSalesAnalytics(const ReportWindow &window,
                                                    std::optional<qint64> onlySeller)
{
    return computePeriodAnalytics(m_db, {window, onlySeller});
}

std::unique_ptr<SalesAnalyticsComputation> ReportService::startSalesAnalytics(
    const ReportPeriod &period, const std::optional<User> &user, bool holdsFiscalReports)
{
    return std::make_unique<SalesAnalyticsComputation>(
        m_db, PeriodSelection{reportPeriodWindow(period), onlySellerFor(user, holdsFiscalReports)});
}

std::unique_ptr<VatSalesBookReading> ReportService::startVatSalesBook(
    const ReportPeriod &period, const std::optional<User> &user, bool holdsFiscalReports)
{
    // The time of issue is taken here, once, so it does not depend on how long the reading takes.
    return std::make_unique<VatSalesBookReading>(
        m_db, period, onlySellerFor(user, holdsFiscalReports), DateTime::now());
}
