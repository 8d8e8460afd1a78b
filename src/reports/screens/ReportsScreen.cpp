/*
 * Builds the profitability page: a top bar with export, print and recalculate buttons, and two
 * tabs over a stack of pages. The first tab holds the period bar and a second stack that an
 * AnalyticsFollower switches between loading, error, figures and cancelled. When figures arrive
 * they are kept in m_shown and handed to the sections; the CSV and PDF actions later read that
 * same copy together with the current period. The second tab holds the projection view, which is
 * given its own state.
 */
#include "ReportsScreen.h"

#include "HistoricalSections.h"
#include "ProjectionView.h"
#include "ReportActions.h"
#include "ReportPdfDialog.h"
#include "ReportLook.h"
#include "ReportPeriodBar.h"
#include "ReportsState.h"

#include "reports/ReportPeriodState.h"

#include "shell/SettingsAssist.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The values are page indexes in m_state, so their order must match the addWidget calls in the
// constructor; a page inserted in only one of the two places would make showState open the wrong
// one.
enum StatePage { Loading, Failed, Figures, Cancelled };

QToolButton *barButton(const QString &name, IconKind icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, IconTone::BarIcons));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ReportsScreen::ReportsScreen(SalesAnalyticsState &analytics, ReportPeriodState &period,
                             CashflowProjectionState &projection, QWidget *parent)
    : QWidget(parent),
      m_analytics(analytics),
      m_period(period),
      m_tabs(new QTabBar(this)),
      m_state(new QStackedWidget),
      m_sections(new HistoricalSections),
      m_gap(new QWidget(this))
{
    setObjectName(QStringLiteral("reportsScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    auto *topBar = new TopBar(QStringLiteral("Rendimiento y Rentabilidad"), this);
    topBar->addActionWidget(new ScreenGuideButton(GuideTours::reports, topBar));
    m_csv = barButton(QStringLiteral("reportsCsv"), IconKind::Description,
                      QStringLiteral("Exportar a Excel / CSV"), topBar);
    m_csv->setProperty("guideKey", GuideKeys::reportsExport);
    m_csv->setProperty(
        "guideText",
        QStringLiteral("Exportá el informe de rentabilidad en CSV para abrirlo en Excel. "
                       "También podés imprimirlo en PDF al lado."));
    m_print = barButton(QStringLiteral("reportsPrint"), IconKind::Printer,
                        QStringLiteral("Imprimir Informe PDF"), topBar);
    // The period and the figures are read at the click, not when the connection is made, so the
    // export follows whatever was shown last.
    connect(m_csv, &QToolButton::clicked, this,
            [this] { exportProfitabilityFromScreen(this, m_period.value(), m_shown); });
    connect(m_print, &QToolButton::clicked, this, &ReportsScreen::printPdf);
    auto *refresh = barButton(QStringLiteral("reportsRefresh"), IconKind::Sync,
                              QStringLiteral("Recalcular"), topBar);
    connect(refresh, &QToolButton::clicked, this, [this] { m_analytics.invalidate(); });
    // A plain spacer after the last action; resizeEvent hides it in narrow windows.
    m_gap->setFixedWidth(16);
    for (QWidget *action : {static_cast<QWidget *>(m_csv), static_cast<QWidget *>(m_print),
                            static_cast<QWidget *>(refresh), m_gap})
        topBar->addActionWidget(action);

    m_tabs->setObjectName(QStringLiteral("reportsTabs"));
    m_tabs->addTab(themedIcon(IconKind::Backup, IconTone::BarIcons),
                   QStringLiteral("Rendimiento Histórico"));
    m_tabs->addTab(themedIcon(IconKind::Insights, IconTone::BarIcons),
                   QStringLiteral("Proyección a Futuro (Cashflow)"));

    auto *history = new QWidget;
    auto *column = new QVBoxLayout(history);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    auto *bar = new ReportPeriodBar(period, ReportPeriodBar::CustomLabel::Dates, history);
    bar->setProperty("guideKey", GuideKeys::reportsPeriod);
    bar->setProperty(
        "guideText",
        QStringLiteral("Elegí el período del informe: hoy, semana, mes, año o un rango de "
                       "fechas personalizado."));
    column->addWidget(bar);
    column->addSpacing(20);
    QWidget *loading = loadingBox(m_state);
    auto *error = new QLabel(m_state);
    error->setObjectName(QStringLiteral("reportsError"));
    // Error text can contain characters such as "<" that automatic format detection might take for
    // markup; plain text shows them literally.
    error->setTextFormat(Qt::PlainText);
    error->setAlignment(Qt::AlignCenter);
    // Added in StatePage order: loading 0, error 1, sections 2, cancelled 3.
    m_state->addWidget(loading);
    m_state->addWidget(error);
    m_state->addWidget(m_sections);
    m_state->addWidget(cancelledBox(m_state, [this] { m_analytics.invalidate(); }));
    column->addWidget(m_state);
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(history);

    auto *pages = new QStackedWidget(this);
    pages->addWidget(scroll);
    pages->addWidget(new ProjectionView(projection, pages));
    // The tab index is used directly as the page index, so tabs and pages must be added in the
    // same order. Both start at 0, which is why nothing needs setting before the first change.
    connect(m_tabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(m_tabs);
    layout->addWidget(pages, 1);

    // Created last because its constructor calls the loading view at once, and that uses the stack
    // pages and both action buttons. It becomes a child of m_state, which therefore deletes it.
    // Following m_state rather than the whole screen means that opening the projection tab hides
    // the followed widget, so no new computation starts from here until the history tab returns.
    new AnalyticsFollower(analytics, m_state,
                          {[this] { showState(Loading, false); },
                           [this](const SalesAnalytics &figures) {
                               // Stored before showState reveals the buttons, so an export cannot
                               // run on figures that have not arrived.
                               m_shown = figures;
                               m_sections->setAnalytics(figures);
                               showState(Figures, true);
                           },
                           [this, error](const QString &text) {
                               error->setText(QStringLiteral("Error al calcular: ") + text);
                               showState(Failed, false);
                           },
                           [this] { showState(Cancelled, false); }});
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("estadisticas"), GuideTours::reports);
}

void ReportsScreen::printPdf()
{
    auto *dialog = new ReportPdfDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The choice is read inside the accepted handler, while the dialog still exists: deletion on
    // close is deferred to the event loop. Period and figures are also taken at this moment rather
    // than when the dialog was opened.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The dialog is closed first; the document is shared without a message of its own.
        printReportPdf(this, m_period.value(), dialog->selectedKind(), m_shown);
    });
    // open() returns at once, so the dialog has to live on the heap and the printing has to hang
    // on its signal.
    dialog->open();
}

void ReportsScreen::showState(int page, bool withActions)
{
    showStackPage(m_state, page);
    m_csv->setVisible(withActions);
    m_print->setVisible(withActions);
}

void ReportsScreen::resizeEvent(QResizeEvent *event)
{
    // The limit applies to the top-level window, not to this widget, whose width may be smaller. A
    // window of 800 px counts as wide and one of 799 px as narrow.
    QWidget::resizeEvent(event);
    m_wide = window()->width() >= 800;
    m_gap->setVisible(m_wide);
    m_sections->setWide(m_wide);
}
