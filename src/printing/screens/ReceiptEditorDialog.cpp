/*
 * Edits one receipt record in place and shows the result at once. The form's fields write their
 * values into the caller's record and ask the preview to refresh; the preview, the print and the
 * share action each build the document from that same record, so no copy has to be kept in step.
 * Closing has no undo: whatever was typed stays in the record. The coroutine at the end opens the
 * dialog and awaits it, and the record must outlive both.
 */
#include "ReceiptEditorDialog.h"

#include "DialogPanes.h"
#include "PdfPreviewPane.h"
#include "ReceiptLinesView.h"
#include "printing/PrintSink.h"
#include "printing/ShareSink.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/templates/EditedReceiptPdf.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

// The list order is the order in the combo box. The enum value travels as item data, so entries
// can be moved freely; a new format can be chosen only once it is listed here.
const QList<std::pair<QString, ReceiptFormat>> kFormats = {
    {QStringLiteral("Ticket Térmico (80mm)"), ReceiptFormat::Thermal80},
    {QStringLiteral("Ticket Térmico (58mm)"), ReceiptFormat::Thermal58},
    {QStringLiteral("Factura Formal (A4)"), ReceiptFormat::A4Invoice},
    {QStringLiteral("Comprobante Digital"), ReceiptFormat::DigitalVoucher},
};

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit *lineInput(const QString &name, const QString &label, const QString &text,
                     QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(label);
    edit->setAccessibleName(label);
    return edit;
}

// The name serves both as the document's title and as the file's name. Rendering happens here,
// synchronously, from the record as it stands at the call.
PdfFile editedFile(const ReceiptData &receipt, const QString &name)
{
    LayoutDocument document = buildEditedReceiptPdf(receipt);
    document.title = name;
    return PdfFile{renderPdf(document), name};
}

} // namespace

// Keeps a reference to the caller's record, not a copy. A compact window puts form and preview in
// one scrolling column; a wider one sets them side by side at 4 to 6, where this scroll area holds
// the form alone.
ReceiptEditorDialog::ReceiptEditorDialog(QWidget *parent, ReceiptData &receipt)
    : QDialog(parent), m_receipt(receipt), m_compact(isCompactWindow(parent))
{
    setObjectName(QStringLiteral("receiptEditorDialog"));
    setWindowTitle(QStringLiteral("Editor de Comprobante"));
    setModal(true);
    setFixedSize(int(dialogWidth(parent, 1000)), int(dialogHeight(parent, m_compact ? 0.92 : 0.8)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    // The form is built before the pane that its handlers refresh. This works because building it
    // fires none of them; they run on later changes, when m_preview is set.
    QWidget *form = buildForm();
    QWidget *preview = buildPreview();
    if (m_compact) {
        QScrollArea *scroll = verticalScrollPane(QStringLiteral("editorColumn"), this);
        auto *column = new QWidget(scroll);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(16, 16, 16, 16);
        columnLayout->setSpacing(16);
        columnLayout->addWidget(form);
        preview->setFixedHeight(360);
        columnLayout->addWidget(preview);
        scroll->setWidget(column);
        layout->addWidget(scroll, 1);
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        QScrollArea *scroll = verticalScrollPane(QStringLiteral("editorForm"), this);
        // buildForm leaves its own layout without margins; the compact column brings 16 pixels,
        // and here the widget has to supply them.
        form->setContentsMargins(16, 16, 16, 16);
        scroll->setWidget(form);
        row->addWidget(scroll, 4);
        row->addWidget(paneDivider(this));
        row->addWidget(preview, 6);
        layout->addLayout(row, 1);
    }
}

QWidget *ReceiptEditorDialog::buildHeader()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("editorHeader"));
    bar->setStyleSheet(QStringLiteral("QFrame#editorHeader { background: %1; }")
                           .arg(cssColor(appliedTheme().primary)));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 12, 16, 12);
    auto *icon = new IconView(IconKind::Edit, 24, IconTone::OnPrimary, bar);
    icon->setColor(Qt::white);
    layout->addWidget(icon);
    auto *title = new QLabel(QStringLiteral("Editor de Comprobante"), bar);
    QFont font = title->font();
    font.setPixelSize(18);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(title, 1);
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("editorClose"));
    close->setIcon(coloredIcon(IconKind::Close, Qt::white));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("Cerrar"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
    return bar;
}

QWidget *ReceiptEditorDialog::buildForm()
{
    auto *form = new QWidget(this);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(heading(QStringLiteral("Formato de Salida"), form));
    m_format = new QComboBox(form);
    m_format->setObjectName(QStringLiteral("editorFormat"));
    for (const auto &[label, format] : kFormats) {
        m_format->addItem(label, int(format));
        if (format == m_receipt.format)
            m_format->setCurrentIndex(m_format->count() - 1);
    }
    // Connected only after the current entry is picked: setCurrentIndex could otherwise call this
    // while m_preview is still null. An index of -1, meaning no choice, is passed over so that the
    // format keeps its last value.
    connect(m_format, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_receipt.format = ReceiptFormat(m_format->itemData(index).toInt());
        m_preview->refresh();
    });
    layout->addWidget(m_format);
    layout->addSpacing(8);

    layout->addWidget(heading(QStringLiteral("Datos del Cliente (Opcional)"), form));
    m_clientName = lineInput(QStringLiteral("editorClientName"),
                             QStringLiteral("Nombre / Razón Social"), m_receipt.clientName, form);
    m_clientDocument = lineInput(QStringLiteral("editorClientDocument"),
                                 QStringLiteral("NIT / Documento"), m_receipt.clientDocument, form);
    layout->addWidget(m_clientName);
    layout->addWidget(m_clientDocument);
    layout->addSpacing(8);

    layout->addWidget(heading(QStringLiteral("Ítems (Solo Lectura en Venta)"), form));
    layout->addWidget(receiptLinesView(m_receipt.lines, form));
    layout->addSpacing(8);

    layout->addWidget(heading(QStringLiteral("Políticas y Notas"), form));
    m_policies = new QPlainTextEdit(m_receipt.policies, form);
    m_policies->setObjectName(QStringLiteral("editorPolicies"));
    m_policies->setPlaceholderText(QStringLiteral("Notas / Políticas de Cambio"));
    // Room for about three lines of text: a line spacing of 18 gives 3 * 18 + 16 = 70 pixels.
    m_policies->setFixedHeight(m_policies->fontMetrics().lineSpacing() * 3 + 16);
    layout->addWidget(m_policies);
    layout->addStretch();

    connect(m_clientName, &QLineEdit::textChanged, this, &ReceiptEditorDialog::takeInputs);
    connect(m_clientDocument, &QLineEdit::textChanged, this, &ReceiptEditorDialog::takeInputs);
    connect(m_policies, &QPlainTextEdit::textChanged, this, &ReceiptEditorDialog::takeInputs);
    return form;
}

QWidget *ReceiptEditorDialog::buildPreview()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("editorPreviewPanel"));
    panel->setMinimumHeight(280);
    panel->setStyleSheet(QStringLiteral("QFrame#editorPreviewPanel { background: #EEEEEE; }"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The pane gets a function, not a finished document: it reads m_receipt anew whenever it is
    // called, so a refresh after an edit shows the new values.
    m_preview = new PdfPreviewPane([this] { return buildEditedReceiptPdf(m_receipt); }, panel);
    layout->addWidget(m_preview, 1);

    auto *bar = new QFrame(panel);
    bar->setObjectName(QStringLiteral("editorActions"));
    bar->setStyleSheet(QStringLiteral("QFrame#editorActions { background: white; }"));
    auto *actions = new QHBoxLayout(bar);
    actions->setContentsMargins(16, 16, 16, 16);
    actions->setSpacing(16);
    actions->addStretch();
    auto *print = new QPushButton(themedIcon(IconKind::Printer, IconTone::OnPrimary),
                                  QStringLiteral("Imprimir Ahora"), bar);
    print->setObjectName(QStringLiteral("editorPrint"));
    print->setProperty("variant", QStringLiteral("filled"));
    auto *share = new QPushButton(coloredIcon(IconKind::Upload, Qt::white),
                                  QStringLiteral("Compartir PDF (WhatsApp)"), bar);
    share->setObjectName(QStringLiteral("editorShare"));
    share->setStyleSheet(
        QStringLiteral("QPushButton { background: #2E7D32; color: white; border: none;"
                       " border-radius: 18px; padding: 8px 16px; }"));
    actions->addWidget(print);
    actions->addWidget(share);
    layout->addWidget(bar);
    // Nobody awaits these tasks. A QCoro task starts at once and runs on when its handle is
    // dropped, so each reports its own failures.
    connect(print, &QPushButton::clicked, this, [this] { printNow(); });
    connect(share, &QPushButton::clicked, this, [this] { sharePdf(); });
    return panel;
}

// Takes all three fields whichever one changed. Trimming applies to the record only: " Ana " is
// kept as "Ana" while the field still shows the spaces, so typing a space between two words is not
// disturbed.
void ReceiptEditorDialog::takeInputs()
{
    m_receipt.clientName = m_clientName->text().trimmed();
    m_receipt.clientDocument = m_clientDocument->text().trimmed();
    m_receipt.policies = m_policies->toPlainText().trimmed();
    m_preview->refresh();
}

// The file is built before the wait, so the record is not read again afterwards, and inside the
// try, so a rendering error is reported like a printing one. The dialog can be closed and deleted
// while printing runs; the guarded pointer is then null and the message is skipped.
QCoro::Task<> ReceiptEditorDialog::printNow()
{
    QPointer<ReceiptEditorDialog> self = this;
    try {
        QCoro::Task<> printing =
            PrintSink::instance().print(editedFile(m_receipt, QStringLiteral("Document")));
        co_await printing;
    } catch (const std::exception &e) {
        if (self)
            showSnackBar(self,
                         QStringLiteral("No se pudo imprimir: ") + QString::fromUtf8(e.what()),
                         SnackKind::Error);
    }
}

// Works like printNow, but the file name carries the receipt's number: 12 gives
// "comprobante_12.pdf".
QCoro::Task<> ReceiptEditorDialog::sharePdf()
{
    QPointer<ReceiptEditorDialog> self = this;
    try {
        QCoro::Task<> sharing = ShareSink::instance().share(
            editedFile(m_receipt, QStringLiteral("comprobante_%1.pdf").arg(m_receipt.number)));
        co_await sharing;
    } catch (const std::exception &e) {
        if (self)
            showSnackBar(
                self, QStringLiteral("No se pudo compartir el PDF: ") + QString::fromUtf8(e.what()),
                SnackKind::Error);
    }
}

// open returns at once, so the wait is on finished, which accept, reject and done all emit. The
// parent may have deleted the dialog by then, hence the guarded pointer. deleteLater is used
// because this code can resume from inside the dialog's own signal, where deleting it directly
// would destroy the object while it is still emitting.
QCoro::Task<> showReceiptEditor(QWidget *parent, ReceiptData &receipt)
{
    QPointer<ReceiptEditorDialog> dialog = new ReceiptEditorDialog(parent, receipt);
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    co_await finished;
    if (dialog)
        dialog->deleteLater();
}
