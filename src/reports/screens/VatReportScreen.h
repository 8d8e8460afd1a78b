#pragma once

#include "reports/SalesAnalytics.h"

#include <QWidget>

class QStackedWidget;
class QVBoxLayout;
class ReportPeriodState;
class ReportsState;

// The share of a rate's net VAT in the period's: one decimal and "%", "0.0%" while the
// period's net VAT is not above 0.
QString vatShareText(double rateNetVat, double periodNetVat);
// A period has VAT figures to show: net VAT or net base above 0, or a rate row.
bool hasVatData(const SalesAnalytics &analytics);

// "Control Impositivo e IVA", the finance hub's VAT tab: the period's VAT debit less the
// credit notes' deductions, by origin, receipt kind and rate, over the shared period.
class VatReportScreen final : public QWidget
{
    Q_OBJECT

public:
    VatReportScreen(ReportsState &reports, ReportPeriodState &period, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showLoading();
    void showError(const QString &error);
    void showAnalytics(const SalesAnalytics &analytics);
    void fitTiles();
    QWidget *headerCard(QWidget *parent);
    QWidget *originCard(const SalesAnalytics &a, QWidget *parent);
    QWidget *receiptsCard(const SalesAnalytics &a, QWidget *parent);
    QWidget *ratesCard(const SalesAnalytics &a, QWidget *parent);

    ReportsState &m_reports;
    ReportPeriodState &m_period;
    SalesAnalytics m_shown;
    QStackedWidget *m_state;
    QWidget *m_content = nullptr;
    QList<QWidget *> m_tiles;
};
