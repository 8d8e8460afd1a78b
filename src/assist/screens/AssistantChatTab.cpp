/*
 * Shows a conversation with the help assistant as a growing column of bubbles. The question strip,
 * the suggestions inside answers, the send button and the Return key all lead to ask(), which adds
 * the user's bubble, shows the writing label and waits for the answer without blocking. The answer
 * comes back through addMessage(), which draws both sides of the talk. Scrolling has two parts, a
 * deferred jump and a range handler, because a new bubble gets its height later. The message
 * column must exist before the welcome is added, so that comes last in the constructor.
 */
#include "AssistantChatTab.h"

#include "MarkdownText.h"

#include "app/WhenReady.h"
#include "ui/FlowLayout.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Each text is both the chip's label and the question sent, emoji included, so rewording one also
// changes what the assistant receives.
const QStringList kSuggestedQuestions{
    QStringLiteral("🪙 ¿Cómo abrir y cerrar la caja diaria?"),
    QStringLiteral("🛒 ¿Cómo cobrar ventas y emitir tickets?"),
    QStringLiteral("🚚 ¿Cómo cargar compras con el escáner de facturas?"),
    QStringLiteral("📑 ¿Cómo registrar y controlar cheques?"),
    QStringLiteral("💳 ¿Cómo controlar cupones de tarjeta de crédito?"),
    QStringLiteral("👥 ¿Cómo vender fiado / cuenta corriente?"),
    QStringLiteral("📦 ¿Cómo actualizar precios y controlar stock?"),
    QStringLiteral("📄 ¿Cómo importar productos desde un CSV / Excel?"),
    QStringLiteral("🗑️ ¿Cómo eliminar varios productos, clientes o proveedores?"),
    QStringLiteral("🏷️ ¿Cómo imprimir etiquetas de los productos?"),
    QStringLiteral("⚡ ¿Cómo aplicar descuentos y promociones?"),
    QStringLiteral("🖨️ ¿Cómo configurar la impresión de tickets?"),
    QStringLiteral("🧾 ¿Cómo configurar facturación ARCA (AFIP)?"),
    QStringLiteral("🚨 Error ARCA 10005: ¿qué hago con el punto de venta?"),
    QStringLiteral("🌐 ¿Cómo se sincronizan WooCommerce y el POS?"),
};

// Ordinary assistant message: not from the user, with four suggestions, and not plain text, so its
// Markdown bold is rendered.
AssistantMessage welcome()
{
    return {QStringLiteral("¡Hola! 👋 Soy tu **Asistente Virtual y Guía del Sistema Brenvol Vendrix**.\n\n"
                           "Estoy aquí para ayudarte a resolver cualquier duda sobre el funcionamiento del sistema: "
                           "aperturas de caja, cobros, cheques, facturas, compras con escáner, arqueos y más.\n\n"
                           "¿En qué te puedo ayudar hoy?"),
            false,
            {QStringLiteral("¿Cómo cerrar la caja?"), QStringLiteral("¿Cómo escanear una factura?"),
             QStringLiteral("¿Cómo cobrar fiado?"), QStringLiteral("¿Cómo registrar un cheque?")},
            false};
}

// Used for the strip and for suggestions inside bubbles. The caller connects the click and places
// the button.
QPushButton *chip(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("assistantChip"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

AssistantChatTab::AssistantChatTab(HelpAssistant assistant, KeySource geminiKey, QWidget *parent)
    : QWidget(parent), m_assistant(assistant), m_geminiKey(std::move(geminiKey)), m_scroll(new QScrollArea(this)),
      m_writing(new QLabel(QStringLiteral("El Asistente está escribiendo la respuesta..."), this)),
      m_input(new QLineEdit(this))
{
    auto *header = new QWidget(this);
    header->setProperty("guideKey", GuideKeys::helpAssistant);
    header->setProperty("guideText", QStringLiteral("Escribí tu duda acá o tocá una sugerencia. El asistente responde "
                                                    "con pasos claros, con o sin conexión a internet."));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->addWidget(new IconView(IconKind::Sparkles, 20, IconTone::Primary, header));
    auto *headerText = new QLabel(
        QStringLiteral("Asistente Inteligente del Sistema: Escribí cualquier duda o tocá una "
                       "sugerencia rápida."),
        header);
    headerText->setWordWrap(true);
    headerRow->addWidget(headerText, 1);

    auto *list = new QWidget(m_scroll);
    m_messages = new QVBoxLayout(list);
    // This stretch stays the last item of the column and keeps few messages at the top. addMessage
    // counts on it being there.
    m_messages->addStretch(1);
    m_scroll->setWidget(list);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The range grows when a new bubble has been laid out, perhaps after the deferred jump in
    // scrollToEnd has already run. While following is on, the view moves to the new maximum each
    // time.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_scrollPending)
            m_scroll->verticalScrollBar()->setValue(maximum);
    });
    // Pressing the slider turns following off, so later layout changes don't pull the reader away.
    // The next scrollToEnd turns it on again.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { m_scrollPending = false; });

    m_writing->setObjectName(QStringLiteral("assistantWriting"));
    m_writing->setStyleSheet(QStringLiteral("font-style: italic;"));
    m_writing->hide();

    auto *chips = new QScrollArea(this);
    auto *chipRow = new QWidget(chips);
    auto *chipLayout = new QHBoxLayout(chipRow);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    for (const QString &question : kSuggestedQuestions) {
        QPushButton *button = chip(question, chipRow);
        chipLayout->addWidget(button);
        // The question is captured by value, so the handler doesn't depend on the loop variable.
        connect(button, &QPushButton::clicked, this, [this, question] { ask(question); });
    }
    chips->setWidget(chipRow);
    chips->setWidgetResizable(true);
    chips->setFrameShape(QFrame::NoFrame);
    chips->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip scrolls sideways only. Its height is the row's own plus 16 pixels, because a
    // horizontal bar takes its height out of the visible area.
    chips->setFixedHeight(chipRow->sizeHint().height() + 16);

    m_input->setObjectName(QStringLiteral("assistantInput"));
    m_input->setPlaceholderText(
        QStringLiteral("Preguntale al bot: Ej: ¿Cómo cobrar con cheques o hacer arqueo?"));
    auto *send = new QToolButton(this);
    send->setObjectName(QStringLiteral("assistantSend"));
    send->setIcon(themedIcon(IconKind::ArrowForward, IconTone::Primary));
    connect(send, &QToolButton::clicked, this, [this] { ask(m_input->text()); });
    connect(m_input, &QLineEdit::returnPressed, this, [this] { ask(m_input->text()); });
    auto *inputRow = new QHBoxLayout;
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(send);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_writing);
    layout->addWidget(chips);
    layout->addLayout(inputRow);
    // Added without scrollToEnd, so a new tab stays at its start and doesn't yet follow the end.
    // The message count is 1 from here on.
    addMessage(welcome());
}

bool AssistantChatTab::isWriting() const
{
    // isHidden tells whether the label itself was hidden. isVisible would also be false whenever
    // the tab or its window isn't on screen, even with an answer pending.
    return !m_writing->isHidden();
}

// Common entry for typed and clicked questions. The bubble and the request both use the trimmed
// text.
void AssistantChatTab::ask(const QString &text)
{
    const QString question = text.trimmed();
    if (question.isEmpty())
        return;
    m_input->clear();
    // The last flag marks the question as plain text, so characters such as * or # appear as typed
    // instead of being formatted.
    addMessage({question, true, {}, true});
    m_writing->show();
    scrollToEnd();
    // The key is fetched for each question, so a key changed while the tab is open is used from
    // the next one. An empty key function is allowed and counts as no key; calling it unchecked
    // would throw.
    whenReady(this, m_assistant.answer(question, m_geminiKey ? m_geminiKey() : std::nullopt),
              [this](const AssistantMessage &answer) {
                  m_writing->hide();
                  addMessage(answer);
                  scrollToEnd();
              });
}

// Builds one row, bubble plus avatar, and puts it at the end of the column. The row starts without
// a parent and gets one when the layout takes it.
void AssistantChatTab::addMessage(const AssistantMessage &message)
{
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *bubble = new QFrame(row);
    bubble->setObjectName(message.fromUser ? QStringLiteral("userBubble") : QStringLiteral("assistantBubble"));
    bubble->setFrameShape(QFrame::StyledPanel);
    auto *bubbleLayout = new QVBoxLayout(bubble);
    auto *text = new MarkdownText(bubble);
    if (message.plainText)
        text->setLiteralText(message.text);
    else
        text->setMarkdownText(message.text);
    bubbleLayout->addWidget(text);
    if (!message.suggestions.isEmpty()) {
        auto *divider = new QFrame(bubble);
        divider->setFrameShape(QFrame::HLine);
        bubbleLayout->addWidget(divider);
        // Made without a parent because addLayout below hands it to the bubble's layout. The
        // buttons are children of the bubble, so they go away with it.
        auto *chips = new FlowLayout(nullptr, 8);
        for (const QString &suggestion : message.suggestions) {
            QPushButton *button = chip(suggestion, bubble);
            chips->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, suggestion] { ask(suggestion); });
        }
        bubbleLayout->addLayout(chips);
    }
    auto *avatar = new IconView(message.fromUser ? IconKind::Person : IconKind::SupportAgent, 28, IconTone::Primary, row);
    // The sides mirror each other: the user's bubble sits on the right, the assistant's on the
    // left. Stretches of 4 and 1 share the width beside the avatar, so with 500 pixels to share
    // the bubble gets about 400, if its size limits allow.
    if (message.fromUser) {
        rowLayout->addStretch(1);
        rowLayout->addWidget(bubble, 4);
        rowLayout->addWidget(avatar, 0, Qt::AlignTop);
    } else {
        rowLayout->addWidget(avatar, 0, Qt::AlignTop);
        rowLayout->addWidget(bubble, 4);
        rowLayout->addStretch(1);
    }
    // The index puts the row before the closing stretch: with only the stretch the count is 1 and
    // the row goes to 0, the next one to 1. Appending instead would leave the stretch above new
    // messages.
    m_messages->insertWidget(m_messages->count() - 1, row);
    // Counts the welcome, questions and answers alike, so one answered question brings it from 1
    // to 3.
    ++m_count;
}

void AssistantChatTab::scrollToEnd()
{
    // The new message's height is known only once the list is laid out again.
    m_scrollPending = true;
    // Zero delay means the next pass of the event loop, not now. With this as context, the call is
    // dropped if the tab is destroyed first.
    QTimer::singleShot(0, this, [this] {
        QScrollBar *bar = m_scroll->verticalScrollBar();
        bar->setValue(bar->maximum());
    });
}
