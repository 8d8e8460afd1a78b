/*
 * Builds a scrolling page with three money tiles above a chart and redraws both whenever the
 * projection state signals a change. showProjection reads one value from that state, replaces the
 * tiles and hands the same value to the chart, so the two agree. It then runs resizeEvent by hand
 * to give the new tiles their widths. The state is held by reference and must outlive the view.
 */
#include "ProjectionView.h"

#include "FinanceCharts.h"
#include "ReportKpiTile.h"

#include "data/Money.h"
#include "ui/FlowLayout.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

ProjectionView::ProjectionView(CashflowProjectionState &projection, QWidget *parent)
    : QWidget(parent),
      m_projection(projection),
      m_tileRow(new QWidget),
      m_chart(new ProjectionChart)
{
    setObjectName(QStringLiteral("projectionView"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    m_tileRow->setObjectName(QStringLiteral("projectionTiles"));
    auto *flow = new FlowLayout(m_tileRow, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tileRow);
    column->addSpacing(24);
    auto *heading = new QLabel(QStringLiteral("Evolución Proyectada (A 30 días)"), content);
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    column->addWidget(heading);
    column->addSpacing(16);
    column->addWidget(m_chart);
    column->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    connect(&m_projection, &StateHolderBase::changed, this, &ProjectionView::showProjection);
    // The signal reports later changes only, so the first figures are drawn here, once the tile
    // row has its layout and the chart exists.
    showProjection();
}

void ProjectionView::showProjection()
{
    qDeleteAll(m_tiles);
    // Cleared along with the deletion, since resizeEvent walks this list and must not meet deleted
    // tiles.
    m_tiles.clear();
    CashflowProjection projection;
    try {
        projection = m_projection.value();
    } catch (const std::exception &) {
        // The holder reads empty lists for failed sources; zero totals otherwise.
    }
    // A net of exactly 0 counts as positive and gives a teal tile; orange starts below 0. After an
    // exception the default projection is shown instead.
    m_tiles = {
        new ReportKpiTile(TileColor::Green, IconKind::Insights,
                          QStringLiteral("Ingresos Proyectados"),
                          QStringLiteral("A cobrar / Acreditar"),
                          moneyText(projection.totalIncoming), 100, std::nullopt, m_tileRow),
        new ReportKpiTile(TileColor::Red, IconKind::DeleteForever,
                          QStringLiteral("Egresos Comprometidos"),
                          QStringLiteral("Pagos / Débitos"),
                          deductionText(projection.totalOutgoing), 100, std::nullopt, m_tileRow),
        new ReportKpiTile(projection.net >= 0 ? TileColor::Teal : TileColor::Orange,
                          IconKind::Wallet, QStringLiteral("Saldo Neto Proyectado"),
                          QStringLiteral("Diferencia"), moneyText(projection.net), 100,
                          std::nullopt, m_tileRow),
    };
    for (ReportKpiTile *tile : std::as_const(m_tiles))
        m_tileRow->layout()->addWidget(tile);
    m_chart->setProjection(projection);
    // New tiles have no fixed width until a resize, so one is run now; the null event skips the
    // base class handler.
    resizeEvent(nullptr);
}

void ProjectionView::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    // The page's 16 px margins on each side.
    const int width = reportTileWidth(this->width() - 32, 3);
    // A view 800 px wide offers 768 px to the three tiles. The floor of 1 keeps the width positive
    // while the view is narrower than its margins.
    for (ReportKpiTile *tile : std::as_const(m_tiles))
        tile->setFixedWidth(std::max(width, 1));
}
