/*
 * Builds the billing check dialog and runs the ARCA readiness checks in a coroutine. The
 * constructor lays out a fixed frame of header, scroll area and buttons, while refresh() fills the
 * scrolled body from m_loading, m_error and m_report. The first showEvent() calls
 * startArcaChecks(), which sets those fields, redraws, awaits the checks and redraws with a report
 * or an error. Set the fields first and call refresh() after, since the body does not follow them
 * by itself. File-local helpers build the rows and turn a check status into an icon and a tone.
 */
#include "ArcaCheckDialog.h"

#include "fiscal/ArcaClient.h"
#include "fiscal/ArcaPortal.h"
#include "fiscal/FiscalErrorReport.h"

#include "ui/Clipboard.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain text is forced because details and error messages come from outside the dialog: a "<" in
// them is shown as it is instead of being read as markup.
QLabel *wrapped(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The style rule selects by object name, so the border and background stay on this frame and do
// not spread to the labels inside it. The name must therefore be a valid style sheet identifier,
// such as "fix2".
QFrame *tintedBox(const QColor &colour, QWidget *parent, const QString &name)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    QColor tint = colour;
    tint.setAlphaF(0.12);
    // HexArgb keeps the 0.12 alpha of the fill; plain name(), used for the border, drops alpha and
    // gives the solid colour.
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                           .arg(name, tint.name(QColor::HexArgb), colour.name()));
    return box;
}

IconTone toneOf(ArcaCheckStatus status)
{
    switch (status) {
    case ArcaCheckStatus::Ok:
        return IconTone::Success;
    case ArcaCheckStatus::Fail:
        return IconTone::Error;
    case ArcaCheckStatus::Warning:
        return IconTone::Warning;
    case ArcaCheckStatus::Skipped:
        return IconTone::Muted;
    }
    // Reached only by a value outside the enumerators. With no default label, compilers that check
    // switches can point out a newly added status here.
    return IconTone::Muted;
}

// Warning and Skipped share the Info icon; the tone from toneOf() is what tells them apart.
IconKind iconOf(ArcaCheckStatus status)
{
    return status == ArcaCheckStatus::Ok ? IconKind::Check : status == ArcaCheckStatus::Fail ? IconKind::Close : IconKind::Info;
}

// The index goes into the object names, so the third result is "result2" and its hint box, present
// only when there is a fixHint, is "fix2". The box name also drives its style rule in tintedBox().
QWidget *resultRow(const ArcaCheckResult &result, int index, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("result%1").arg(index));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(new IconView(iconOf(result.status), 22, toneOf(result.status), row), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->addWidget(wrapped(result.title, row, true));
    texts->addWidget(wrapped(result.detail, row));
    if (result.fixHint) {
        QFrame *fix = tintedBox(appliedTheme().primary, row, QStringLiteral("fix%1").arg(index));
        auto *fixLayout = new QVBoxLayout(fix);
        fixLayout->addWidget(wrapped(QStringLiteral("Cómo solucionarlo"), fix, true));
        fixLayout->addWidget(wrapped(*result.fixHint, fix));
        texts->addWidget(fix);
    }
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

// m_body starts without a parent and gets one through page->setLayout(). refresh() uses m_body,
// m_retry and m_copy, so it may run only once all three are set up, hence its place at the very
// end.
ArcaCheckDialog::ArcaCheckDialog(QWidget *parent, BusinessProfile settings)
    : QDialog(parent),
      m_settings(std::move(settings)),
      m_body(new QVBoxLayout),
      m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("arcaCheckDialog"));
    setWindowTitle(QStringLiteral("Verificar facturación"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    const int side = parent && isCompactWindow(parent) ? 16 : 24;
    layout->setContentsMargins(side, 20, side, 20);

    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(IconKind::Insights, 28, IconTone::Primary, this));
    QLabel *title = wrapped(QStringLiteral("Verificar facturación"), this, true);
    header->addWidget(title, 1);
    auto *close = new QToolButton(this);
    close->setIcon(themedIcon(IconKind::Close));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    layout->addLayout(header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);

    QScrollArea *scroll = m_scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    // Makes the page the owner of m_body; refresh() later finds the page again through
    // m_body->parentWidget().
    page->setLayout(m_body);
    scroll->setWidget(page);
    scroll->setMinimumHeight(360);
    layout->addWidget(scroll, 1);

    m_retry = new QPushButton(QStringLiteral("Reintentar"), this);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->setIcon(themedIcon(IconKind::Sync, IconTone::Primary));
    // The returned task is dropped on purpose of the signal's void slot: a QCoro task starts at
    // once and its coroutine runs on without the task object.
    connect(m_retry, &QPushButton::clicked, this, [this] { startArcaChecks(); });
    auto *portal = new QPushButton(QStringLiteral("Abrir Portal ARCA"), this);
    portal->setObjectName(QStringLiteral("portalButton"));
    portal->setIcon(themedIcon(IconKind::Globe, IconTone::Primary));
    connect(portal, &QPushButton::clicked, this, [] { openArcaPortal(); });
    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("copyButton"));
    m_copy->setIcon(themedIcon(IconKind::Checklist, IconTone::Primary));
    m_copy->setToolTip(QStringLiteral("Copiar diagnóstico"));
    connect(m_copy, &QPushButton::clicked, this, &ArcaCheckDialog::copyArcaDiagnostic);
    auto *closeButton = new QPushButton(QStringLiteral("Cerrar"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setProperty("variant", QStringLiteral("filled"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *checks = new QHBoxLayout;
    checks->addWidget(m_retry);
    checks->addWidget(portal);
    checks->addStretch();
    auto *leave = new QHBoxLayout;
    leave->addStretch();
    leave->addWidget(m_copy);
    leave->addWidget(closeButton);
    auto *actions = new QBoxLayout(QBoxLayout::LeftToRight);
    actions->addLayout(checks);
    actions->addLayout(leave);
    layout->addLayout(actions);

    if (parent) {
        setFixedWidth(int(dialogWidth(parent, 620)));
        setMaximumHeight(int(dialogHeight(parent, 0.9)));
        // Two rows of actions where one does not fit.
        const int row = checks->sizeHint().width() + leave->sizeHint().width();
        // The two button groups are compared with the width left between the margins: a 620 wide
        // dialog with margins of 24 leaves 572. The width has to be fixed before this test, as
        // width() would otherwise give a size not yet settled.
        if (row > width() - layout->contentsMargins().left() - layout->contentsMargins().right())
            actions->setDirection(QBoxLayout::TopToBottom);
    }
    // No run has begun here, so this draws an empty body and hides the copy button until a report
    // exists.
    refresh();
}

void ArcaCheckDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; the flag keeps later shows from discarding a report
    // and repeating the queries.
    if (!m_started) {
        m_started = true;
        startArcaChecks();
    }
}

// Clears the previous outcome before the first redraw, so the spinner never stands beside old
// results and the copy button disappears. "Reintentar" comes here too, and refresh() disables it
// while m_loading is set, so the button cannot start a second run during the first.
QCoro::Task<void> ArcaCheckDialog::startArcaChecks()
{
    m_loading = true;
    m_error.clear();
    m_report.reset();
    refresh();
    // The dialog can be destroyed while the coroutine is suspended. The outcome is therefore
    // gathered in locals, which live in the coroutine frame, and moves to the members only after
    // this pointer has been tested.
    QPointer<ArcaCheckDialog> self(this);
    std::optional<ArcaCheckReport> report;
    QString error;
    try {
        ArcaClient client;
        report = co_await runArcaChecks(client, m_settings);
    } catch (const std::exception &failure) {
        // Exceptions derived from std::exception end here as text for the body. Caught inside the
        // coroutine, they still let the lines below clear m_loading, without which the spinner
        // would stay and the retry button remain disabled.
        error = shownErrorMessage(QString::fromUtf8(failure.what()));
    }
    if (!self)
        co_return;
    m_report = report;
    m_error = error;
    // Must precede refresh(), which tests m_loading before it looks at the error or the report.
    m_loading = false;
    refresh();
}

// Does nothing without a report. On a dialog that is not visible the text is still copied, but no
// snack bar appears.
void ArcaCheckDialog::copyArcaDiagnostic()
{
    if (!m_report)
        return;
    Clipboard::instance().setText(arcaDiagnosticText(*m_report));
    if (isVisible())
        showSnackBar(this, QStringLiteral("Diagnóstico copiado al portapapeles."));
}

void ArcaCheckDialog::refresh()
{
    // Empties the layout from the front, the closing stretch included. Taking an item out deletes
    // neither it nor its widget: the widget is hidden and detached at once, so old rows do not
    // linger on the page until deleteLater() takes effect, and the item is deleted by hand.
    while (QLayoutItem *item = m_body->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_retry->setEnabled(!m_loading);
    m_copy->setVisible(m_report.has_value());
    QWidget *page = m_body->parentWidget();
    // The order sets the priority: loading, then error, then report. Before the first run none
    // applies and only the stretch is added.
    if (m_loading) {
        auto *waiting = new QWidget(page);
        auto *column = new QVBoxLayout(waiting);
        column->addWidget(new ProgressSpinner(waiting), 0, Qt::AlignHCenter);
        auto *text = wrapped(QStringLiteral("Consultando el estado en ARCA..."), waiting);
        text->setAlignment(Qt::AlignHCenter);
        column->addWidget(text);
        m_body->addWidget(waiting);
    } else if (!m_error.isEmpty()) {
        QLabel *heading = wrapped(QStringLiteral("No se pudo consultar ARCA."), page, true);
        heading->setStyleSheet(QStringLiteral("color: %1;").arg(appliedTheme().error.name()));
        m_body->addWidget(heading);
        m_body->addWidget(wrapped(m_error, page));
    } else if (m_report) {
        const bool passed = m_report->allPassed();
        QFrame *summary = tintedBox(passed ? appliedTheme().success : appliedTheme().warning, page,
                                    QStringLiteral("summaryBox"));
        auto *row = new QHBoxLayout(summary);
        row->addWidget(new IconView(passed ? IconKind::TaskDone : IconKind::Info, 22,
                                    passed ? IconTone::Success : IconTone::Warning, summary));
        QLabel *text = wrapped(passed ? QStringLiteral("Todo listo para facturar en ARCA.")
                                      : QStringLiteral("Hay pasos pendientes antes de poder facturar."),
                               summary, true);
        text->setObjectName(QStringLiteral("summaryText"));
        row->addWidget(text, 1);
        m_body->addWidget(summary);
        for (int i = 0; i < m_report->results.size(); ++i)
            m_body->addWidget(resultRow(m_report->results[i], i, page));
    }
    m_body->addStretch();
    // The new rows show once the event loop runs; the dialog then takes their height.
    QTimer::singleShot(0, this,
                       [this] { fitScrollToContent(m_scroll, 360, maximumHeight() - 160); });
}
