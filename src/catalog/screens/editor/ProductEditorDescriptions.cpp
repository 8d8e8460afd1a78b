// The product editor's descriptions (code or preview) and "Generar con IA".

#include "ProductEditorScreen.h"

#include "ProductAiGeneration.h"
#include "catalog/editor/ProductAiTexts.h"

#include "data/MessageError.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shows a shop description as data: basic HTML, nothing loaded from outside, no link followed.
class DescriptionPreview final : public QTextBrowser
{
public:
    DescriptionPreview()
    {
        // With both switches off, a click on a link neither replaces the preview with the link's
        // target nor opens a browser.
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }
    // Answers an empty value for each resource the HTML asks for, such as a picture or a style
    // sheet, so showing a description reads no file and no address. The text itself arrives
    // through setHtml() and is not affected.
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Builds one box with two views of the same text, the rendered preview and the code editor;
// codeMode picks the visible one. The connections keep text and codeMode by reference, so both
// must outlive the box: buildDescriptions() passes members of m_state. The name "shortDescription"
// gives the code editor the name "shortDescriptionCode", by which runProductAiGeneration() finds
// it.
QWidget *descriptionEditor(const QString &label, QString &text, bool &codeMode, const QString &name,
                           const std::function<void()> &edited)
{
    auto *box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(label), 1);
    auto *toggle = new QPushButton;
    toggle->setFlat(true);
    toggle->setObjectName(name + QStringLiteral("Mode"));
    head->addWidget(toggle);
    layout->addLayout(head);
    auto *preview = new DescriptionPreview;
    preview->setObjectName(name + QStringLiteral("Preview"));
    preview->setMaximumHeight(120);
    auto *code = new QPlainTextEdit(text);
    code->setObjectName(name + QStringLiteral("Code"));
    code->setMaximumHeight(120);
    layout->addWidget(preview);
    layout->addWidget(code);
    // The widget pointers are copied but text and codeMode are referred to, so each call shows
    // their present values. The preview is filled even while hidden. Blank text, such as two
    // spaces, shows the placeholder.
    auto show = [=, &text, &codeMode] {
        toggle->setText(codeMode ? QStringLiteral("👁 Vista Previa")
                                 : QStringLiteral("✎ Editar Código"));
        code->setVisible(codeMode);
        preview->setVisible(!codeMode);
        if (text.trimmed().isEmpty())
            preview->setHtml(QStringLiteral("<i>Sin descripción</i>"));
        else
            preview->setHtml(text);
    };
    // Connected after the code editor got its starting text, so building the box reports no edit.
    // A setPlainText() from code lands here too, which is how generated texts reach the state. The
    // text is written first because show() reads it.
    QObject::connect(code, &QPlainTextEdit::textChanged, box, [code, show, edited, &text] {
        text = code->toPlainText();
        show();
        edited();
    });
    QObject::connect(toggle, &QPushButton::clicked, box, [show, &codeMode] {
        codeMode = !codeMode;
        show();
    });
    show();
    return box;
}

} // namespace

QWidget *ProductEditorScreen::buildDescriptions()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto edited = [this] { refreshChannels(); };
    layout->addWidget(descriptionEditor(QStringLiteral("Descripción Corta (SEO / Listados)"),
                                        m_state.shortDescription, m_state.shortCodeMode,
                                        QStringLiteral("shortDescription"), edited));
    layout->addWidget(descriptionEditor(QStringLiteral("Descripción Larga (HTML básico para web)"),
                                        m_state.description, m_state.longCodeMode,
                                        QStringLiteral("longDescription"), edited));
    m_aiButton = new QPushButton(QStringLiteral("Generar con IA"));
    m_aiButton->setObjectName(QStringLiteral("productAi"));
    m_aiButton->setIcon(themedIcon(IconKind::Sparkles, IconTone::Primary));
    m_aiButton->setEnabled(ProductAiTexts::installed() != nullptr);
    connect(m_aiButton, &QPushButton::clicked, this,
            [this] { static_cast<void>(runProductAiGeneration()); });
    m_aiSpinner = new ProgressSpinner(nullptr, 18);
    m_aiSpinner->setObjectName(QStringLiteral("productAiSpinner"));
    m_aiSpinner->hide();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_aiSpinner);
    row->addWidget(m_aiButton);
    layout->addLayout(row);
    return box;
}

// Sets flag, button and spinner together. Enabling the button here is right because
// runProductAiGeneration() gets this far only with a writer installed.
void ProductEditorScreen::showGeneratingAi(bool busy)
{
    m_state.generatingAi = busy;
    m_aiButton->setText(busy ? QStringLiteral("Generando con IA...")
                             : QStringLiteral("Generar con IA"));
    m_aiButton->setEnabled(!busy);
    m_aiSpinner->setVisible(busy);
}

QCoro::Task<> ProductEditorScreen::runProductAiGeneration()
{
    ProductAiTexts *writer = ProductAiTexts::installed();
    if (!writer || m_state.generatingAi)
        co_return;
    // The editor can be destroyed while the task is suspended; after each co_await this pointer is
    // checked before a member is touched.
    const QPointer<ProductEditorScreen> self(this);
    bool again = true;
    while (again) {
        again = false;
        if (m_state.name.trimmed().isEmpty()) {
            showSnackBar(this,
                         QStringLiteral(
                             "Ingresá primero el nombre del producto para generar la descripción."),
                         SnackKind::Warning);
            co_return;
        }
        // Built anew on each pass, so a retry uses what the form holds by then. The name is
        // checked again for the same reason.
        const ProductAiRequest request = productAiRequest(m_state);
        // Must come before the first co_await: the flag makes a second call return at the top
        // while this one is suspended.
        showGeneratingAi(true);
        hideSnackBar(this);
        showSnackBar(this, QStringLiteral("✨ Generando descripción con Inteligencia Artificial..."),
                     SnackKind::Info, std::chrono::seconds(3));
        std::optional<ProductTexts> texts;
        QString failure;
        // A handler cannot contain co_await, so the failure is only noted here and the retry
        // question is asked further down.
        try {
            texts = co_await writer->generate(request);
        } catch (const MessageError &error) {
            failure = error.message();
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
        // A closed editor drops the result.
        if (!self)
            co_return;
        if (texts) {
            texts->shortDescription = texts->shortDescription.trimmed();
            texts->description = texts->description.trimmed();
            // Two blank texts count as a failure and lead to the retry question. With a short text
            // of " " and a long one of "Mate", only the long field is replaced and the short one
            // keeps its content.
            if (texts->shortDescription.isEmpty() && texts->description.isEmpty()) {
                texts.reset();
                failure = QStringLiteral(
                    "La IA no devolvió texto en este intento. Por favor, volvé a presionar "
                    "\"Generar con IA\".");
            }
        }
        if (texts) {
            if (!texts->shortDescription.isEmpty())
                findChild<QPlainTextEdit *>(QStringLiteral("shortDescriptionCode"))
                    ->setPlainText(texts->shortDescription);
            if (!texts->description.isEmpty())
                findChild<QPlainTextEdit *>(QStringLiteral("longDescriptionCode"))
                    ->setPlainText(texts->description);
            hideSnackBar(this);
            showSnackBar(this, QStringLiteral("✅ Descripción generada con éxito."),
                         SnackKind::Success);
        } else {
            qDebug().noquote() << QStringLiteral("AI Error: ") + failure;
            hideSnackBar(this);
            // Takes the words out wherever they stand in the message, while the log line above
            // keeps the full text.
            const QString message = QString(failure).remove(QStringLiteral("Exception: "));
            // The button stays busy while the question is open, since showGeneratingAi(false) runs
            // only after the answer.
            again = co_await askAiRetry(this, message);
            if (!self)
                co_return;
        }
        showGeneratingAi(false);
    }
}
