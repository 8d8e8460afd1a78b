/*
 * Builds a window of fixed help text with one button that closes it. The constructor does all the
 * work: it turns the constant below into Markdown, stacks title, text and button in a column, and
 * ties the button to the dialog's accept. It reads no settings and gives nothing back to the
 * caller. Showing and deleting the dialog is left to whoever creates it.
 */
#include "AiKeysHelpDialog.h"

#include "MarkdownText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Markdown kept as a plain char array with accents and arrows in it, so it has to be decoded as
// UTF-8; a Latin-1 conversion would garble them.
const char kAiKeysHelp[] =
    "1. **Clave Principal (Google Gemini):** creá una clave gratuita en Google AI Studio "
    "(aistudio.google.com → \"Get API key\") con tu cuenta de Google. Empieza con `AIza...`.\n"
    "2. **Claves de Respaldo (Opcional, una por línea):**\n"
    "   - **Otra cuenta de Google Gemini:** una segunda clave `AIza...`, creada en AI Studio con otra cuenta "
    "de Google.\n"
    "   - **Groq Cloud (gratuito):** creala en console.groq.com → \"API Keys\". Empieza con `gsk_...`.\n"
    "   - **OpenRouter:** creala en openrouter.ai → \"Keys\". Empieza con `sk-or-...`.\n"
    "   - **OpenAI o DeepSeek:** creala en platform.openai.com o en platform.deepseek.com. Empieza con "
    "`sk-...`; la de DeepSeek escribila con su proveedor adelante: `deepseek: sk-...`.\n"
    "3. Si todas las claves agotan su cuota, el chat seguirá respondiendo automáticamente con los productos y "
    "precios de tu catálogo.\n";

} // namespace

AiKeysHelpDialog::AiKeysHelpDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aiKeysHelpDialog"));
    setWindowTitle(QStringLiteral("Configurar Multi-IA (Principal y Respaldos)"));
    auto *layout = new QVBoxLayout(this);
    // Reads the title back from the window, so it has to come after setWindowTitle; before that
    // the label would be empty.
    auto *title = new QLabel(windowTitle(), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    layout->addWidget(title);
    auto *text = new MarkdownText(this);
    text->setObjectName(QStringLiteral("aiKeysHelpText"));
    // Wrapped at a set width, so the text takes its height from there.
    text->setFixedWidth(520);
    text->setMarkdownText(QString::fromUtf8(kAiKeysHelp));
    // Stretch 1 gives spare height to the text, while the title and the button row keep their own.
    layout->addWidget(text, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *understood = buttons->addButton(QStringLiteral("Entendido"),
                                                 QDialogButtonBox::AcceptRole);
    understood->setObjectName(QStringLiteral("aiKeysHelpClose"));
    understood->setProperty("variant", QStringLiteral("filled"));
    // The button has AcceptRole, so a click reaches the dialog through the box's accepted signal
    // and needs no connection of its own.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
