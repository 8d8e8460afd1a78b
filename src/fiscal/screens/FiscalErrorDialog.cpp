/*
 * Shows a failed fiscal operation as a message with an optional technical report and actions that
 * depend on the kind of failure. openFiscalErrorDialog() turns the raw message into a
 * FiscalErrorReport, and the constructor decides from it, once, which parts exist. Nothing is
 * rebuilt later: opening or closing the report changes only its visibility, after which fitBody()
 * adjusts the scroll area. The same fit runs on every show.
 */
#include "FiscalErrorDialog.h"

#include "ui/Clipboard.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain text keeps markup characters of an error literal, which matters for a report meant to be
// passed on exactly. The keyboard flag lets the text be selected without a mouse.
QLabel *selectableText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// The collapsible technical report: a heading that opens and closes it, the report in
// monospace on a light tint of the theme's colour, and the hint about the copy.
QWidget *reportPanel(const QString &text, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QToolButton(panel);
    // The dialog's constructor looks the heading up by this name to refit the body, so both places
    // must change together.
    heading->setObjectName(QStringLiteral("reportHeading"));
    heading->setText(QStringLiteral("Ver informe técnico (soporte)"));
    heading->setIcon(themedIcon(IconKind::Description, IconTone::Primary));
    heading->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    heading->setCheckable(true);
    heading->setAutoRaise(true);
    layout->addWidget(heading);

    auto *body = new QWidget(panel);
    body->setObjectName(QStringLiteral("reportBody"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 4, 0, 0);
    QLabel *report = selectableText(text, body);
    report->setObjectName(QStringLiteral("reportText"));
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QColor tint = appliedTheme().primary;
    tint.setAlphaF(0.08);
    // The tint carries an alpha of 0.08, hence HexArgb; the shorter colour name would lose it and
    // paint the solid theme colour behind the text.
    report->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 8px; }")
                              .arg(tint.name(QColor::HexArgb)));
    bodyLayout->addWidget(report);
    auto *hint = new QLabel(
        QStringLiteral("Usá \"Copiar diagnóstico\" para enviar el informe exacto completo al soporte técnico."), body);
    hint->setWordWrap(true);
    hint->setProperty("textRole", QStringLiteral("muted"));
    QFont small = hint->font();
    // Scales from the inherited size, so a 10 point font gives a hint of 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    bodyLayout->addWidget(hint);
    // Matches the heading's initial unchecked state. From then on toggled carries the new state
    // straight to setVisible(), so the two stay in step.
    body->setVisible(false);
    layout->addWidget(body);
    QObject::connect(heading, &QToolButton::toggled, body, &QWidget::setVisible);
    return panel;
}

} // namespace

// The body limit is what remains of the allowed dialog height after 150 for title, buttons and
// margins: an allowance of 720 leaves 570. The report parameter is moved into m_report, so the
// constructor body must read the member and not the parameter.
FiscalErrorDialog::FiscalErrorDialog(QWidget *parent, FiscalErrorReport report,
                                     const QString &title, std::function<void()> onSaveAsX)
    : QDialog(parent),
      m_report(std::move(report)),
      m_scroll(new QScrollArea(this)),
      m_mostBodyHeight(int(dialogHeight(parent, 0.9)) - 150)
{
    setObjectName(QStringLiteral("fiscalErrorDialog"));
    setWindowTitle(title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new IconView(IconKind::Info, 24, IconTone::Error, this));
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(titleLabel, 1);
    layout->addLayout(header);

    QScrollArea *scroll = m_scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(12);
    QLabel *message = selectableText(m_report.message, body);
    message->setObjectName(QStringLiteral("messageLabel"));
    bodyLayout->addWidget(message);
    if (!m_report.panelText().isEmpty()) {
        bodyLayout->addWidget(reportPanel(m_report.panelText(), body));
        // Qt calls slots in the order they were connected. reportPanel() has already connected the
        // heading to the body's visibility, so fitBody() measures the content after the report has
        // opened or closed.
        connect(body->findChild<QToolButton *>(QStringLiteral("reportHeading")),
                &QToolButton::toggled, this, &FiscalErrorDialog::fitBody);
    }
    bodyLayout->addStretch();
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    if (m_report.arcaFailure) {
        auto *copy = new QPushButton(QStringLiteral("Copiar diagnóstico"), this);
        copy->setObjectName(QStringLiteral("copyButton"));
        copy->setIcon(themedIcon(IconKind::Checklist, IconTone::Primary));
        copy->setProperty("variant", QStringLiteral("text"));
        connect(copy, &QPushButton::clicked, this, &FiscalErrorDialog::copyDiagnostic);
        buttons->addWidget(copy);
    }
    // Needs both an ARCA failure and a callback; the default empty std::function leaves the button
    // out.
    if (m_report.arcaFailure && onSaveAsX) {
        auto *saveAsX = new QPushButton(QStringLiteral("Guardar como Comprobante X"), this);
        saveAsX->setObjectName(QStringLiteral("saveAsXButton"));
        saveAsX->setProperty("variant", QStringLiteral("text"));
        // The callback is captured by copy because the constructor's parameter is gone by the time
        // of the click. The dialog closes first, so the callback runs with it out of the way. Even
        // with WA_DeleteOnClose the deletion is deferred to the event loop, so the captured copy
        // is still alive for the call.
        connect(saveAsX, &QPushButton::clicked, this, [this, onSaveAsX] {
            close();
            onSaveAsX();
        });
        buttons->addWidget(saveAsX);
    }
    auto *understood = new QPushButton(QStringLiteral("Entendido"), this);
    understood->setObjectName(QStringLiteral("understoodButton"));
    understood->setProperty("variant", QStringLiteral("filled"));
    // Enter triggers this button, so the default key press only dismisses the dialog.
    understood->setDefault(true);
    connect(understood, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(understood);
    layout->addLayout(buttons);

    if (parent) {
        setFixedWidth(int(dialogWidth(parent, 480)));
        setMaximumHeight(parent->window()->height());
    }
}

void FiscalErrorDialog::showEvent(QShowEvent *event)
{
    // The fit waits for the show because the constructor has not yet laid out the text at its
    // final width, on which the height of wrapped labels depends.
    QDialog::showEvent(event);
    fitBody();
}

void FiscalErrorDialog::fitBody()
{
    // A lower limit of 0 lets a one-line message give a small dialog; beyond the upper limit the
    // content scrolls.
    fitScrollToContent(m_scroll, 0, m_mostBodyHeight);
}

void FiscalErrorDialog::copyDiagnostic()
{
    Clipboard::instance().setText(m_report.diagnosticText());
    // The notice belongs to the parent, so closing this dialog does not take it away. Without a
    // visible parent the copy still happens, silently.
    if (parentWidget() && parentWidget()->isVisible())
        showSnackBar(parentWidget(), QStringLiteral("Diagnóstico técnico copiado. Pegalo en el chat de soporte."));
}

FiscalErrorDialog *openFiscalErrorDialog(QWidget *context, bool arcaFailure, const QString &message,
                                         const QString &title, std::function<void()> onSaveAsX)
{
    auto *dialog = new FiscalErrorDialog(context, FiscalErrorReport::read(arcaFailure, message), title,
                                         std::move(onSaveAsX));
    // The returned pointer dangles once the dialog has closed; a caller that keeps it needs a
    // QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() makes the dialog window modal, so it blocks the parent's window rather than running a
    // nested loop as exec() would.
    dialog->open();
    return dialog;
}
