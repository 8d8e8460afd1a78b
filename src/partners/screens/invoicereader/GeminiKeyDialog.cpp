/*
 * Edits one Gemini key inside the AI key setting, saving it locally first and then sending it to
 * the web store. The dialog reads the setting when built and shows its first Gemini key; save()
 * puts the typed text in that place and leaves the rest to the coroutine saveKey. The outcome
 * comes back as signals, keyStored after the local save and keySaved just before the dialog is
 * accepted. When the local save or the push of a typed key fails, a snack bar tells why and the
 * dialog stays open.
 */
#include "GeminiKeyDialog.h"

#include "app/AiKeys.h"
#include "app/GeminiKeyPush.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"
#include "ui/WindowMetrics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kKeyConsole = QStringLiteral("https://aistudio.google.com/app/apikey");

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Stores, pushes and tells; the dialog may go away while the push waits.
QCoro::Task<> saveKey(QPointer<GeminiKeyDialog> dialog, InvoiceReaderServices services,
                      std::optional<QString> setting, QString key)
{
    // The local save comes first: if it fails, nothing is pushed and neither signal is emitted.
    // The arguments are held by value, so they outlast a dialog closed during the wait below.
    const Outcome stored = services.storeAiKeySetting(setting);
    if (!stored.succeeded) {
        if (dialog)
            showSnackBar(dialog, stored.message, SnackKind::Error);
        co_return;
    }
    // Emitted before the wait, so a listener can already show the new setting even if the push
    // then fails.
    if (dialog)
        Q_EMIT dialog->keyStored();
    // The whole setting is pushed, not just the typed key; a missing setting goes out as an empty
    // string.
    const GeminiKeyPushResult pushed = co_await pushGeminiKeyToStore(setting.value_or(QString()));
    if (!dialog)
        co_return;
    // Taken before accept(), because the closing message belongs on the window below; without a
    // parent there is no message.
    QWidget *reader = dialog->parentWidget();
    // Only a typed key has to reach the web store. A removal ends the dialog whatever the push
    // answered.
    if (!pushed.ok && !key.isEmpty()) {
        showSnackBar(dialog, QStringLiteral("Clave guardada localmente, pero no se sincronizó con la web: ") + pushed.message,
                     SnackKind::Warning, std::chrono::seconds(5));
        co_return;
    }
    Q_EMIT dialog->keySaved(key);
    dialog->accept();
    if (reader) {
        showSnackBar(reader, key.isEmpty() ? QStringLiteral("Clave de IA eliminada.")
                                           : QStringLiteral("✨ IA Gemini Vision activada con éxito."),
                     SnackKind::Success);
    }
}

} // namespace

// m_services must stay declared before m_setting, which is initialised from it; the parameter has
// been moved from by then. Without an aiKeySetting function the dialog opens as if no key were
// stored.
GeminiKeyDialog::GeminiKeyDialog(InvoiceReaderServices services, QWidget *parent)
    : QDialog(parent),
      m_services(std::move(services)),
      m_setting(m_services.aiKeySetting ? m_services.aiKeySetting() : std::nullopt),
      m_key(new StyledTextField({.label = QStringLiteral("Google Gemini API Key"),
                                 .icon = IconKind::Lock,
                                 .secret = true},
                                this)),
      m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("geminiKeyDialog"));
    setWindowTitle(QStringLiteral("✨ Activar IA Gemini Vision"));
    setFixedWidth(int(dialogWidth(parent, 480)));
    m_key->setObjectName(QStringLiteral("geminiKeyField"));
    m_key->setText(firstGeminiKey(m_setting).value_or(QString()));
    m_key->lineEdit()->setPlaceholderText(QStringLiteral("AIza..."));
    m_error->setObjectName(QStringLiteral("geminiKeyError"));
    m_error->hide();

    auto *help = new QFrame(this);
    help->setObjectName(QStringLiteral("geminiKeyHelp"));
    // The selector names the frame because QLabel is itself a QFrame: a plain QFrame rule would
    // also paint the background behind each help line.
    help->setStyleSheet(QStringLiteral("QFrame#geminiKeyHelp { background: rgba(124,77,255,28); border-radius: 10px; }"));
    auto *helpLines = new QVBoxLayout(help);
    helpLines->addWidget(wrapped(QStringLiteral("💡 ¿Cómo obtener tu clave gratis?"), help));
    helpLines->addWidget(wrapped(QStringLiteral("1. Entra a ") + kKeyConsole, help));
    helpLines->addWidget(wrapped(
        QStringLiteral("2. Iniciá sesión con Google y hacé clic en \"Get API key\""), help));
    helpLines->addWidget(wrapped(QStringLiteral("3. Copiá y pegá tu clave aquí."), help));

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("geminiKeyCancel"));
    auto *save = new QPushButton(QStringLiteral("Guardar y Activar"), this);
    save->setObjectName(QStringLiteral("geminiKeySave"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &GeminiKeyDialog::save);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wrapped(QStringLiteral("La Inteligencia Artificial de Gemini analiza facturas complejas, fotos "
                                             "torcidas o arrugadas con 99.9% de precisión sin mezclar columnas ni renglones."),
                              this));
    layout->addWidget(m_key);
    layout->addWidget(help);
    layout->addWidget(m_error);
    layout->addLayout(buttons);
}

void GeminiKeyDialog::save()
{
    const QString key = m_key->text().trimmed();
    // Text of spaces only is trimmed to an empty key, which removes the entry instead of replacing
    // it.
    const std::optional<QString> setting = replaceFirstGeminiKey(m_setting, key);
    m_setting = setting;
    // Not awaited: control returns to the event loop when the push first suspends, and the
    // coroutine finishes on its own.
    saveKey(this, m_services, setting, key);
}
