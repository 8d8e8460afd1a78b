#pragma once

#include "treasury/finance/FinanceHubState.h"

#include <QWidget>

class ProjectionChart;
class QVBoxLayout;
class ReportKpiTile;

// "Proyección a Futuro (Cashflow)": the money to come in and go out from the documents held,
// whatever the report period, in three tiles and the projection chart.
class ProjectionView final : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectionView(CashflowProjectionState &projection, QWidget *parent = nullptr);

    QList<ReportKpiTile *> tiles() const { return m_tiles; }
    ProjectionChart *chart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showProjection();

    CashflowProjectionState &m_projection;
    QWidget *m_tileRow;
    QList<ReportKpiTile *> m_tiles;
    ProjectionChart *m_chart;
};
