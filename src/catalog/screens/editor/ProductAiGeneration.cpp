/*
 * Turns the product form into the request for generated texts, and asks whether to retry when
 * generation is unavailable. The question is a window-modal dialog wrapped in a coroutine:
 * askAiRetry opens it, suspends until it is answered or destroyed, and resumes with a bool. The
 * caller therefore awaits the answer without a nested event loop.
 */
#include "ProductAiGeneration.h"

#include "catalog/editor/ProductEditorState.h"

#include "app/TypedNumber.h"
#include "ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <qcorosignal.h>

#include <memory>

namespace {

// Carries one yes or no from the dialog to the waiting coroutine. Both ways the dialog can end are
// reduced to this one signal, so there is a single thing to await.
class AiRetryAnswer final : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void answered(bool retry);
};

} // namespace

ProductAiRequest productAiRequest(const ProductEditorState &state)
{
    // The joined text is tested rather than the list, so a list holding one empty name also falls
    // back to "General". The values below fill ProductAiRequest by position and must follow the
    // order of its fields.
    const QString categories = state.selectedCategories.join(QStringLiteral(", "));
    return {
        state.name.trimmed(),       categories.isEmpty() ? QStringLiteral("General") : categories,
        state.brand.trimmed(),      parseTypedNumber(state.salePrice).value_or(0),
        state.attributes.trimmed(), state.dimensions.trimmed(),
        state.weight.trimmed(),     state.selectedTags.join(QStringLiteral(", "))};
}

AiUnavailableDialog::AiUnavailableDialog(const QString &message, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aiUnavailableDialog"));
    setWindowTitle(QStringLiteral("Generar con IA"));
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);

    auto *title = new QHBoxLayout;
    auto *sparkle = new IconView(IconKind::Sparkles, 26, IconTone::Warning, this);
    sparkle->setColor(QColor(0xFF, 0xB3, 0x00));
    title->addWidget(sparkle);
    auto *heading = new QLabel(QStringLiteral("Generación con IA no disponible momentáneamente"),
                               this);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->addWidget(heading, 1);
    layout->addLayout(title);

    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("aiUnavailableMessage"));
    text->setFrameShape(QFrame::NoFrame);
    // Without this a clicked link would make the browser load it in place of the message.
    text->setOpenLinks(false);
    // A longer message scrolls inside the box instead of stretching the dialog.
    text->setMaximumHeight(260);
    text->setStyleSheet(QStringLiteral("font-size: 14px; background: transparent;"));
    text->setPlainText(message);
    // Line height belongs to the text blocks, so it is merged into the whole document after the
    // text is set.
    QTextCursor all(text->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(140, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(spacing);
    layout->addWidget(text, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("aiUnavailableClose"));
    close->setProperty("variant", QStringLiteral("text"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    auto *retry = new QPushButton(themedIcon(IconKind::Sync, IconTone::OnPrimary),
                                  QStringLiteral("Reintentar ahora"), this);
    retry->setObjectName(QStringLiteral("aiUnavailableRetry"));
    retry->setProperty("variant", QStringLiteral("filled"));
    retry->setDefault(true);
    connect(retry, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(retry);
    layout->addLayout(buttons);
}

QCoro::Task<bool> askAiRetry(QWidget *parent, QString message)
{
    const QPointer<AiUnavailableDialog> dialog = new AiUnavailableDialog(message, parent);
    // The answer comes through an object of the task's own: a dialog gone with its parent
    // delivers nothing more.
    const auto relay = std::make_unique<AiRetryAnswer>();
    AiRetryAnswer *answer = relay.get();
    // Closing the window also ends in finished, with Rejected, and so counts as no retry.
    QObject::connect(dialog, &QDialog::finished, answer, [answer](int result) {
        Q_EMIT answer->answered(result == QDialog::Accepted);
    });
    // A dialog destroyed together with its parent may never emit finished; without this connection
    // the coroutine would stay suspended for good.
    QObject::connect(dialog, &QObject::destroyed, answer,
                     [answer] { Q_EMIT answer->answered(false); });
    auto answered = qCoro(answer, &AiRetryAnswer::answered);
    dialog->open();
    const bool retry = co_await answered;
    // The QPointer is already empty when the dialog was destroyed. Otherwise deletion is deferred,
    // because this may be running inside the dialog's own finished signal.
    if (dialog)
        dialog->deleteLater();
    co_return retry;
}

#include "ProductAiGeneration.moc"
