#pragma once

#include "ReportPeriod.h"
#include "SalesAnalytics.h"

#include "data/Sale.h"
#include "data/User.h"

#include <QString>

#include <memory>
#include <optional>

class Database;
class SalesAnalyticsComputation;
class VatSalesBookReading;

// The one seller whose sales a user sees, or none when he sees every sale: nobody logged in,
// an administrator, or a holder of "reports.fiscal" (the accountant keeps the whole book).
std::optional<qint64> onlySellerFor(const std::optional<User> &user, bool holdsFiscalReports);
// A sale without seller is seen by everybody; any other by its seller and by those who see all.
bool salesVisibleToUser(const Sale &sale, const std::optional<User> &user, bool holdsFiscalReports);

// Reads the figures of the reports from the profile database; it writes nothing. Soft-deleted
// sales count nowhere; a sale and its credit note count once each.
class ReportService
{
public:
    explicit ReportService(Database &db) : m_db(db) {}

    // Throws DatabaseError when a read fails; a failure of the previous period leaves no growth.
    SalesAnalytics computeSalesAnalytics(const ReportPeriod &period,
                                         const std::optional<User> &user, bool holdsFiscalReports);
    SalesAnalytics computeSalesAnalytics(const ReportWindow &window,
                                         std::optional<qint64> onlySeller);
    // The same computation, to be advanced in steps.
    std::unique_ptr<SalesAnalyticsComputation> startSalesAnalytics(const ReportPeriod &period,
                                                                   const std::optional<User> &user,
                                                                   bool holdsFiscalReports);

    // The VAT sales book of the period as the user may see it, issued now, to be read in steps.
    std::unique_ptr<VatSalesBookReading> startVatSalesBook(const ReportPeriod &period,
                                                           const std::optional<User> &user,
                                                           bool holdsFiscalReports);

private:
    Database &m_db;
};
