/*
 * Builds two pieces of the settings screen: the AI key page and the guide-mode switch. On the key
 * page the form holds the text: edits are written into it, its changes are copied back into the
 * field, and the connection test reads the form instead of the widget. The test runs
 * asynchronously and reports through snack bars. The switch leaves the form aside and reads and
 * writes GuideService directly. The key page's handlers keep a reference to the form, so the form
 * must outlive the page.
 */
#include "AiKeysTab.h"

#include "assist/AiKeyCheck.h"
#include "AiKeysHelpDialog.h"
#include "GuideService.h"

#include "app/SettingsForm.h"
#include "app/WhenReady.h"
#include "shell/SettingsPageKit.h"
#include "shell/SettingsScreen.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ToggleSwitch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The key text: hidden behind dots until the eye button shows it.
QWidget *maskedKeyField(SettingsForm &form, QWidget *parent)
{
    // The editor and the mask label share one place in the row, and the eye button decides which
    // of them is visible. The editor holds the real text even while hidden, so masking never
    // alters the keys.
    auto *box = new QWidget(parent);
    auto *edit = new QPlainTextEdit(box);
    edit->setObjectName(QStringLiteral("aiKeyField"));
    edit->setPlaceholderText(QStringLiteral("AIza... (Podés agregar claves de respaldo debajo, una por línea: "
                                            "gsk_... / sk-or-...)"));
    // Room for four lines of the current font plus 16 pixels: with a line spacing of 15 that is 4
    // * 15 + 16 = 76. Longer text scrolls inside the field.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4 + 16);
    edit->setPlainText(form.values().geminiApiKey);
    auto *mask = new QLabel(box);
    mask->setObjectName(QStringLiteral("aiKeyMask"));
    auto *eye = new QToolButton(box);
    eye->setObjectName(QStringLiteral("aiKeyEye"));
    eye->setCheckable(true);
    eye->setToolTip(QStringLiteral("Mostrar u ocultar las claves"));
    // Derives the visible widget, the mask text and the icon from the eye's checked state. The
    // mask is twelve dots whatever the text's length, so it doesn't give away how long or how many
    // the keys are; text of only blanks counts as no keys.
    const auto showState = [edit, mask, eye] {
        const bool shown = eye->isChecked();
        edit->setVisible(shown);
        mask->setVisible(!shown);
        mask->setText(edit->toPlainText().trimmed().isEmpty() ? QStringLiteral("Sin claves cargadas")
                                                              : QString(12, QChar(0x2022)));
        eye->setIcon(themedIcon(shown ? IconKind::EyeOff : IconKind::Eye, IconTone::Muted));
    };
    QObject::connect(eye, &QToolButton::toggled, box, showState);
    // The text goes into the form as typed, untrimmed. Code that needs it clean trims it itself,
    // as testAiConnection does.
    QObject::connect(edit, &QPlainTextEdit::textChanged, box, [&form, edit] {
        const QString text = edit->toPlainText();
        form.update([&](SettingsFormValues &v) { v.geminiApiKey = text; });
    });
    // A key fetched from the store while the tab is open arrives in the form.
    QObject::connect(&form, &SettingsForm::changed, edit, [&form, edit] {
        // The comparison ends the loop between the two handlers: setPlainText fires textChanged,
        // which updates the form, and the form's next change then finds equal text. It also keeps
        // ordinary typing from replacing the document, which would move the cursor and drop the
        // undo history.
        if (edit->toPlainText() != form.values().geminiApiKey)
            edit->setPlainText(form.values().geminiApiKey);
    });
    // Nothing to hide: an empty field shows itself.
    eye->setChecked(form.values().geminiApiKey.trimmed().isEmpty());
    // Still needed after setChecked: the button starts unchecked, so with stored keys
    // setChecked(false) changes nothing, toggled isn't emitted, and both widgets would stay
    // visible.
    showState();
    auto *help = new QToolButton(box);
    help->setObjectName(QStringLiteral("aiKeysHelp"));
    help->setIcon(themedIcon(IconKind::HelpOutline, IconTone::Primary));
    help->setToolTip(QStringLiteral("¿Cómo configurar múltiples IA gratuitas?"));
    QObject::connect(help, &QToolButton::clicked, box, [box] {
        auto *dialog = new AiKeysHelpDialog(box);
        // open() returns at once, so the dialog can't live on the stack. It deletes itself when
        // closed, and each click builds a new one.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new IconView(IconKind::Key, 22, IconTone::Muted, box), 0, Qt::AlignTop);
    layout->addWidget(edit, 1);
    layout->addWidget(mask, 1);
    layout->addWidget(eye, 0, Qt::AlignTop);
    layout->addWidget(help, 0, Qt::AlignTop);
    return box;
}

// Checks the whole key text, which may hold several lines, and shows the outcome on the tab. Blank
// text ends with a warning and starts no check.
void testAiConnection(QWidget *tab, const QString &fieldText)
{
    const QString text = fieldText.trimmed();
    if (text.isEmpty()) {
        showSnackBar(tab,
                     QStringLiteral("Por favor, ingresá al menos una API Key de IA para probar."),
                     SnackKind::Warning, std::chrono::seconds(4));
        return;
    }
    showSnackBar(tab, QStringLiteral("Verificando conexión con proveedores de IA..."), SnackKind::Info,
                 std::chrono::seconds(1));
    // The callback runs when the check finishes, up to the limit passed to it, so this function
    // returns before there is a result. Only the Valid outcome is shown as a success; each other
    // outcome uses the error style with the check's own message.
    whenReady(tab, checkAiKey(text, kAiKeyCheckLimit), [tab](const AiKeyCheck &check) {
        showSnackBar(tab, check.message,
                     check.outcome == AiKeyCheck::Outcome::Valid ? SnackKind::Success : SnackKind::Error,
                     std::chrono::seconds(4));
    });
}

} // namespace

// Fills the page column from top to bottom and returns the page itself, not its content widget.
// The last two parameters have no effect here; they belong to the signature that the tab registry
// takes.
QWidget *buildAiKeysTab(SettingsForm &form, bool, QPointer<SettingsScreen>)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_ia"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new IconView(IconKind::Sparkles, 28, IconTone::Primary, content));
    titleRow->addWidget(settingsTitle(QStringLiteral("Inteligencia Artificial y OCR"), content), 1);
    column->addLayout(titleRow);
    column->addWidget(settingsMutedText(
        QStringLiteral("Potencia el lector de facturas de compras a proveedores con Google Gemini AI."), content));
    column->addSpacing(12);
    auto *note = new QFrame(content);
    note->setObjectName(QStringLiteral("aiOcrNote"));
    note->setProperty("card", true);
    auto *noteRow = new QHBoxLayout(note);
    noteRow->addWidget(new IconView(IconKind::Info, 22, IconTone::Primary, note), 0, Qt::AlignTop);
    noteRow->addWidget(
        settingsMutedText(
            QStringLiteral(
                "Motor OCR Local de Windows activo: Las facturas ya se leen 100% offline. "
                "Configurar una API Key de Gemini añade visión multimodal avanzada para "
                "fotos con sombras o baja calidad."),
            note),
        1);
    column->addWidget(note);
    column->addSpacing(12);
    auto *label = new QLabel(QStringLiteral("Claves de API Multi-IA (Google Gemini, Groq, OpenRouter, OpenAI)"), content);
    label->setStyleSheet(QStringLiteral("font-weight: 600;"));
    column->addWidget(label);
    column->addWidget(settingsMutedText(
        QStringLiteral("Podés ingresar una clave o varias (una por línea). Si una agota su cuota diaria, el chat rota "
                       "automáticamente a la siguiente y, si todas se agotan, responde con los datos de tu catálogo."),
        content));
    column->addWidget(maskedKeyField(form, content));
    auto *test = new QPushButton(coloredIcon(IconKind::NetworkCheck, Qt::white),
                                 QStringLiteral("Probar Conexión con Gemini"), content);
    test->setObjectName(QStringLiteral("aiKeyTest"));
    test->setStyleSheet(QStringLiteral("QPushButton { background: #7B1FA2; color: white; border-radius: 8px; "
                                       "padding: 8px 16px; }"));
    // Reads the form at the moment of the click, so unsaved edits are tested too. With content as
    // the context object, the connection ends when the page is destroyed.
    QObject::connect(test, &QPushButton::clicked, content,
                     [content, &form] { testAiConnection(content, form.values().geminiApiKey); });
    column->addWidget(test, 0, Qt::AlignLeft);
    // Takes up the height left over, so the rows stay together at the top.
    column->addStretch(1);
    return page.page;
}

// Has the same signature as the tab builder, but neither the form nor the other arguments affect
// it.
QWidget *buildGuideModePart(SettingsForm &, bool, QPointer<SettingsScreen>)
{
    // Created without a parent, so the caller has to put it in a layout or otherwise take
    // ownership.
    auto *part = new QWidget;
    auto *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(settingsTitle(QStringLiteral("Modo Guía"), part));
    column->addWidget(settingsMutedText(
        QStringLiteral("Las guías interactivas te muestran, con un recorrido en pantalla, cómo usar cada módulo la "
                       "primera vez que lo abrís. Podés repetirlas desde el botón \"?\" de cada pantalla o desde Mesa de "
                       "Ayuda → Guías."),
        part));
    ToggleSwitch *toggle = addSwitchRow(column, QStringLiteral("Activar guías automáticas"),
                                        QStringLiteral("Al entrar a un módulo que todavía no viste, se inicia su tour "
                                                       "automáticamente."),
                                        QStringLiteral("guideModeSwitch"), part);
    // Set before the connection below, so showing the stored state doesn't write it straight back
    // to the service.
    toggle->setChecked(GuideService::instance().isGuideModeEnabled());
    QObject::connect(toggle, &ToggleSwitch::toggled, part,
                     [](bool on) { GuideService::instance().setGuideModeEnabled(on); });
    return part;
}
