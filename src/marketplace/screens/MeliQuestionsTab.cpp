/*
 * Draws a list of questions from member state and refills that state from the bridge.
 * loadMeliQuestions raises a flag, rebuilds, awaits the client and the reply, stores the result
 * and rebuilds again; rebuild lays out the filter row and the cards anew from m_filter,
 * m_questions and the flags. The chips and the sync button lead back into loadMeliQuestions, and a
 * sent answer ends in a reload without sync. The tab can be destroyed while a coroutine is
 * suspended, so a QPointer is checked before members are touched again.
 */
#include "MeliQuestionsTab.h"

#include "marketplace/MeliBridge.h"
#include "MeliClampedLabel.h"
#include "MeliScreenParts.h"
#include "marketplace/MeliScreenSession.h"

#include "ui/ConfirmDialog.h"
#include "ui/ElidedLabel.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves both as the filter passed to the bridge and as the status a card is compared with. The
// initial m_filter in the header spells the same word, which is why the first chip starts out
// checked.
const QString kUnanswered = QStringLiteral("UNANSWERED");
constexpr int kAnswerLimit = 1000;

// Gives an empty string when the key is missing or its value is not a JSON string, so a numeric
// value also reads as empty. Callers test for empty instead of checking the type.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

// The offset in the text is kept and not converted to local time: "2024-05-03T14:07:00.000-04:00"
// gives "03/05 14:07" on any machine. The year is dropped, and an empty string, as from a missing
// key, ends as the dash.
QString meliQuestionDate(const QString &dateCreated)
{
    QDateTime date = QDateTime::fromString(dateCreated, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(dateCreated, Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM HH:mm")) : QStringLiteral("—");
}

MeliQuestionsTab::MeliQuestionsTab(MeliScreenSession &session, QWidget *parent)
    : MeliTabPage(session, QStringLiteral("meliQuestionsTab"), parent)
{
    // The reply buttons depend on manage(), so a change of that right has to redraw the cards.
    connect(&session, &MeliScreenSession::manageChanged, this, &MeliQuestionsTab::rebuild);
    rebuild();
}

QCoro::Task<> MeliQuestionsTab::loadMeliQuestions(bool sync)
{
    if (m_loading || (sync && m_syncing))
        co_return;
    (sync ? m_syncing : m_loading) = true;
    // Drawn before the first suspension, so that the progress or the sync spinner shows while the
    // reply is awaited.
    rebuild();
    const QPointer<MeliQuestionsTab> self(this);
    try {
        co_await session().ensureClient();
        if (!self)
            co_return;
        // The dereference relies on ensureClient having completed just above. The copy lives in
        // the coroutine frame, so the request does not depend on what the session holds later.
        const CloudApiClient client = *session().client();
        const QJsonObject reply = co_await listMeliQuestions(client, m_filter, sync);
        if (!self)
            co_return;
        // Checked before any member is assigned: when it throws, the questions and the count of
        // the previous load stay as they were.
        requireBridgeSuccess(reply, QStringLiteral("No se pudieron cargar las preguntas"));
        m_questions = bridgeList(reply, QStringLiteral("questions"));
        m_unanswered = int(bridgeCount(reply, QStringLiteral("unanswered")));
        // Set before the signal, so a slot that asks loaded() already gets true.
        m_loaded = true;
        Q_EMIT unansweredCountChanged(m_unanswered);
        if (sync) {
            const qint64 rows = bridgeCount(reply, QStringLiteral("synced_rows"));
            // The message follows the rows fetched by the sync, not the length of the list shown:
            // with synced_rows 3 it reports 3 questions even if the filter shows none.
            if (rows < 1)
                showSnackBar(this, QStringLiteral("Sin novedades: MELI no devolvió preguntas nuevas."));
            else
                showSnackBar(this,
                             QStringLiteral("Sincronización completa: %1 pregunta(s) traída(s) de MELI.")
                                 .arg(rows),
                             SnackKind::Success);
        }
    } catch (const std::exception &e) {
        // Without the tab there is nobody to tell. Otherwise control falls through to the flag
        // reset below, which a failed load needs as much as a successful one, or later calls would
        // be turned away at the top.
        if (!self)
            co_return;
        showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
    m_loading = false;
    m_syncing = false;
    rebuild();
}

// The filter is stored first because the load reads m_filter both for the chips it redraws and for
// the request. The returned task is dropped: a QCoro task starts at once and runs on without its
// handle.
void MeliQuestionsTab::chooseFilter(const QString &filter)
{
    m_filter = filter;
    static_cast<void>(loadMeliQuestions(false));
}

void MeliQuestionsTab::rebuild()
{
    // Progress is shown until a first load has succeeded. Later loads leave the cards already
    // there in view.
    showProgress(m_loading && !m_loaded);
    QVBoxLayout *content = newContent();
    QWidget *parent = content->parentWidget();
    content->addWidget(filterRow(parent));
    if (m_questions.isEmpty()) {
        QFrame *card = nullptr;
        meliCard(parent, &card)->addWidget(meliNotice(
            IconKind::ChatBubble,
            QStringLiteral("No hay preguntas con este filtro. Tocá \"Sincronizar\" para traer las que "
                           "ya existen en Mercado Libre."),
            card, QStringLiteral("meliQuestionsEmpty")));
        content->addWidget(card);
    }
    for (const QJsonObject &question : m_questions)
        content->addWidget(questionCard(question, parent));
}

QWidget *MeliQuestionsTab::filterRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Builds one chip; the empty filter stands for all questions, and the chip whose filter equals
    // m_filter is drawn tonal and checked. The references captured here are used while filterRow
    // runs, whereas the click handler keeps its own copy of the filter.
    const auto chip = [&](const QString &name, const QString &label, const QString &filter) {
        QPushButton *button = meliButton(name, label, row,
                                         m_filter == filter ? QStringLiteral("tonal") : QString());
        button->setCheckable(true);
        button->setChecked(m_filter == filter);
        connect(button, &QPushButton::clicked, this, [this, filter] { chooseFilter(filter); });
        layout->addWidget(button);
    };
    chip(QStringLiteral("meliFilterUnanswered"),
         QStringLiteral("Sin responder (%1)").arg(m_unanswered), kUnanswered);
    chip(QStringLiteral("meliFilterAll"), QStringLiteral("Todas"), QString());
    layout->addStretch();
    if (m_syncing)
        layout->addWidget(new ProgressSpinner(row, 18));
    QPushButton *sync = meliButton(QStringLiteral("meliQuestionsSync"), QStringLiteral("Sincronizar"), row);
    sync->setIcon(themedIcon(IconKind::Sync, IconTone::Primary));
    sync->setEnabled(!m_syncing);
    connect(sync, &QPushButton::clicked, this, [this] { static_cast<void>(loadMeliQuestions(true)); });
    layout->addWidget(sync);
    return row;
}

QWidget *MeliQuestionsTab::questionCard(const QJsonObject &question, QWidget *parent)
{
    QFrame *card = nullptr;
    QVBoxLayout *layout = meliCard(parent, &card, QStringLiteral("meliQuestionCard"));
    const QJsonValue statusValue = question.value(QStringLiteral("status"));
    // A missing or non-string status counts as unanswered, so such a question still gets the
    // orange chip and, with the right to manage, the reply button.
    const QString status = statusValue.isString() ? statusValue.toString() : kUnanswered;
    const bool unanswered = status == kUnanswered;

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    if (unanswered)
        header->addWidget(meliChip(QStringLiteral("Sin responder"), MeliColors::orange, card));
    else
        header->addWidget(meliChip(status,
                                   status == QLatin1String("ANSWERED") ? MeliColors::green
                                                                       : MeliColors::blueGrey,
                                   card));
    const QString itemId = text(question, "item_id");
    auto *item = new ElidedLabel(itemId.isEmpty() ? QStringLiteral("—") : itemId, card);
    item->setStyleSheet(kMonospaceStyle);
    header->addWidget(item, 1);
    header->addWidget(meliLabel(meliQuestionDate(text(question, "date_created")), card,
                                QStringLiteral("muted")));
    layout->addLayout(header);
    layout->addWidget(meliLabel(text(question, "question_text"), card));
    const QString answer = text(question, "answer_text");
    // An answer text that arrives with an unanswered status is not shown.
    if (!unanswered && !answer.isEmpty())
        layout->addWidget(meliTintedBox(IconKind::Check, answer, MeliColors::green,
                                        palette().color(QPalette::WindowText), 0.08, 0.30, card));
    if (unanswered && session().manage()) {
        QPushButton *reply = meliButton(QStringLiteral("meliAnswer"), QStringLiteral("Responder"), card,
                                        QStringLiteral("text"));
        reply->setIcon(themedIcon(IconKind::ChatBubble, IconTone::Primary));
        // The question is captured by value, since the next load replaces m_questions while this
        // card may still be on screen.
        connect(reply, &QPushButton::clicked, this,
                [this, question] { static_cast<void>(answerQuestionFlow(question)); });
        layout->addWidget(reply, 0, Qt::AlignRight);
    }
    return card;
}

// Takes the question by value so that it lives in the coroutine frame: the ids are read after the
// dialog has closed, when the list may have been reloaded.
QCoro::Task<> MeliQuestionsTab::answerQuestionFlow(QJsonObject question)
{
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Responder pregunta"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Enviar a MELI"));
    dialog->setObjectName(QStringLiteral("meliAnswerDialog"));
    dialog->addBodyWidget(new MeliClampedLabel(text(question, "question_text"), 5, dialog.get()));
    auto *field = new QPlainTextEdit(dialog.get());
    field->setObjectName(QStringLiteral("meliAnswerText"));
    field->setPlaceholderText(QStringLiteral("Tu respuesta para el comprador…"));
    // Room for four lines of text plus 20 pixels: with a line spacing of 16 the field is 84 pixels
    // high.
    field->setFixedHeight(field->fontMetrics().lineSpacing() * 4 + 20);
    // setPlainText emits textChanged again, but the second pass finds exactly the limit and stops.
    // A paste of 1200 characters is cut to 1000 in one nested call.
    connect(field, &QPlainTextEdit::textChanged, field, [field] {
        if (field->toPlainText().size() > kAnswerLimit)
            field->setPlainText(field->toPlainText().left(kAnswerLimit));
    });
    dialog->addBodyWidget(field);
    dialog->setMinimumWidth(440);
    if (!dialog.exec())
        co_return;
    const QString answer = field->toPlainText().trimmed();
    // Measured after trimming, so " a " counts as one character and is refused, while "ok" passes.
    // The limit above, in contrast, counts surrounding blanks too.
    if (answer.size() < 2) {
        showSnackBar(this, QStringLiteral("La respuesta es demasiado corta."), SnackKind::Warning);
        co_return;
    }
    const QPointer<MeliQuestionsTab> self(this);
    try {
        co_await session().actions().answerQuestion(
            bridgeWholeNumber(question.value(QStringLiteral("question_id"))).value_or(0),
            bridgeWholeNumber(question.value(QStringLiteral("connection_id"))).value_or(0), answer);
        if (!self)
            co_return;
        showSnackBar(this, QStringLiteral("Respuesta enviada a Mercado Libre."), SnackKind::Success);
        // Reads the list again from the bridge so that cards and count come from its reply and are
        // not patched here. loadMeliQuestions reports its own errors, so a failed reload is not
        // announced as a failed answer by the catch below.
        co_await loadMeliQuestions(false);
    } catch (const std::exception &e) {
        if (self)
            showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
}
