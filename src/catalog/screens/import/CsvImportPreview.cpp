/*
 * Builds the dialog that shows how a CSV file will be read, and wraps it in a coroutine that waits
 * for the user's answer. The constructor works from a finished CsvAnalysis: it chooses between an
 * error, an empty-file note and the column mapping, then lists the rejected rows and enables
 * "Importar" by canImport. The answer travels through QDialog::finished, which the buttons reach
 * by accept or reject and which the destructor emits itself when no answer was given.
 * showCsvImportPreview awaits that signal and turns its code into a bool.
 */
#include "CsvImportPreview.h"

#include "InventoryCsvFiles.h"
#include "ui/WindowMetrics.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Appends to the layout already installed on content, so that layout must exist before the first
// call. The text wraps, and an empty style leaves the label in the theme's look.
QLabel *addText(QWidget *content, const QString &text, const QString &style = {})
{
    auto *label = new QLabel(text, content);
    label->setWordWrap(true);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    content->layout()->addWidget(label);
    return label;
}

const QString kCaption = QStringLiteral("color: #616161; font-size: 11px;");
const QString kErrorText = QStringLiteral("color: #c62828;");

} // namespace

// Columns read by position skip the check for required ones. For example, 12 readable rows under
// headers that lack a required column give false, while 12 rows without recognised headers give
// true.
bool CsvImportPreview::canImport(const CsvAnalysis &analysis)
{
    return !analysis.error && !analysis.rows.isEmpty()
           && (!analysis.mapping.hasHeaders || analysis.mapping.missingRequired.isEmpty());
}

CsvImportPreview::CsvImportPreview(QWidget *parent, const CsvAnalysis &analysis) : QDialog(parent)
{
    const CsvColumnMapping &mapping = analysis.mapping;
    setWindowTitle(QStringLiteral("Importar CSV"));
    auto *title = new QLabel(mapping.hasHeaders ? QStringLiteral("Mapeo de columnas detectado")
                                                : QStringLiteral("Sin encabezados reconocibles"),
                             this);
    title->setObjectName(QStringLiteral("csvPreviewTitle"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *icon = new QLabel(this);
    icon->setPixmap(style()
                        ->standardIcon(mapping.hasHeaders ? QStyle::SP_DialogApplyButton
                                                          : QStyle::SP_MessageBoxWarning)
                        .pixmap(20, 20));
    auto *heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(title, 1);

    // Created without a parent because the scroll area takes ownership in setWidget below.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("csvPreviewContent"));
    // Installed before any text is added: addText and addMapping reach it through
    // content->layout().
    new QVBoxLayout(content);
    // An error hides the mapping, and so does a file without data rows. The rejected rows below
    // are listed in all three cases.
    if (analysis.error)
        addText(content, *analysis.error, kErrorText);
    else if (mapping.dataRows == 0)
        addText(content, QStringLiteral("El archivo no tiene filas de datos para importar."));
    else
        addMapping(content, mapping);
    if (!analysis.problems.isEmpty()) {
        addText(content,
                QStringLiteral("Filas que no se importarán (%1):").arg(analysis.problems.size()),
                kErrorText);
        auto *rejected = new QListWidget(content);
        rejected->setObjectName(QStringLiteral("csvRejectedRows"));
        rejected->addItems(analysis.problems);
        // Beyond this height the list scrolls by itself, so many rejected rows don't push the rest
        // of the content far down.
        rejected->setMaximumHeight(140);
        content->layout()->addWidget(rejected);
    }
    // QLayout has no addStretch, hence the cast, which holds because content was given a
    // QVBoxLayout above. The stretch keeps short content at the top.
    static_cast<QVBoxLayout *>(content->layout())->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto *templateButton = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown),
                                           QStringLiteral("Plantilla"), this);
    templateButton->setObjectName(QStringLiteral("csvTemplate"));
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("csvCancel"));
    // One result drives the caption, the enabled state and the default button, so they can't
    // disagree. With 12 importable rows the button reads "Importar (12)"; otherwise it is disabled
    // and shows no count.
    const bool importable = canImport(analysis);
    auto *import = new QPushButton(importable
                                       ? QStringLiteral("Importar (%1)").arg(analysis.rows.size())
                                       : QStringLiteral("Importar"),
                                   this);
    import->setObjectName(QStringLiteral("csvImport"));
    import->setEnabled(importable);
    import->setDefault(importable);
    // accept and reject both end in finished, so this flag records any answer and keeps the
    // destructor from sending a second one.
    connect(this, &QDialog::finished, this, [this] { m_answered = true; });
    // Not connected to accept or reject: saving the template is no answer and the preview stays
    // open.
    connect(templateButton, &QPushButton::clicked, this, [this] { saveCsvTemplate(this); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(import, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(templateButton);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(import);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    resize(int(dialogWidth(parent, 520)), 480);
}

CsvImportPreview::~CsvImportPreview()
{
    // Destroying a QDialog does not emit finished, so a coroutine awaiting it would never resume.
    // The signal has to go out here, while the object is still a whole dialog.
    if (!m_answered)
        Q_EMIT finished(QDialog::Rejected);
}

// Writes either the positional order or the detected columns, followed by what is missing. It is
// called when the analysis has no error and at least one data row.
void CsvImportPreview::addMapping(QWidget *content, const CsvColumnMapping &mapping)
{
    const QStringList &fields = csvTargetFields();
    if (!mapping.hasHeaders) {
        addText(content,
                QStringLiteral("No se reconoció la fila de encabezados, así que las columnas se "
                               "leerán por posición en este orden:"));
        for (int i = 0; i < fields.size(); ++i)
            addText(content, QStringLiteral("%1. ").arg(i + 1) + csvFieldLabel(fields[i]));
        addText(content,
                QStringLiteral("Si tu archivo tiene otro orden o nombres distintos, descargá la "
                               "plantilla y armá el archivo con ella."),
                kCaption);
        // Ends here because the notes on missing, optional and SKU columns make sense only for
        // columns found by header.
        return;
    }
    addText(content,
            QStringLiteral("%1 filas de datos. Así se leerán las columnas:").arg(mapping.dataRows));
    // The mapping goes from field key to zero-based column. Putting the column first in the pair
    // makes the plain sort follow the file's order: "sku" at 2 and another field at 0 come out as
    // 0, then 2.
    QList<std::pair<int, QString>> mapped;
    for (auto it = mapping.columns.cbegin(); it != mapping.columns.cend(); ++it)
        mapped.append({it.value(), it.key()});
    std::sort(mapped.begin(), mapped.end());
    for (const auto &[column, key] : mapped) {
        auto *line = new QWidget(content);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto *check = new QLabel(line);
        check->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(14, 14));
        auto *text = new QLabel(
            mapping.headers.value(column) + QStringLiteral("  →  ") + csvFieldLabel(key), line);
        // Shown counting from one, so column 0 reads "col 1".
        auto *where = new QLabel(QStringLiteral("col %1").arg(column + 1), line);
        where->setStyleSheet(kCaption);
        row->addWidget(check);
        row->addWidget(text, 1);
        row->addWidget(where);
        content->layout()->addWidget(line);
    }
    if (!mapping.missingRequired.isEmpty()) {
        QStringList labels;
        for (const QString &key : mapping.missingRequired)
            labels.append(csvFieldLabel(key));
        addText(content,
                QStringLiteral("Falta la columna obligatoria: ") + labels.join(QStringLiteral(", "))
                    + QStringLiteral(". Agregala al archivo para poder importar."),
                kErrorText);
    } else {
        // Reached when no required field is missing, so a field without a column here must be an
        // optional one.
        QStringList optional;
        for (const QString &key : fields) {
            if (!mapping.columns.contains(key))
                optional.append(csvFieldLabel(key));
        }
        if (!optional.isEmpty())
            addText(content,
                    QStringLiteral("No detectadas (opcionales): ")
                        + optional.join(QStringLiteral(", ")) + QLatin1Char('.'),
                    kCaption);
    }
    // Checked apart from the branches above, so the note also appears when a required column is
    // missing.
    if (!mapping.columns.contains(QStringLiteral("sku")))
        addText(content,
                QStringLiteral("Sin columna de SKU: cada producto que no tenga código recibirá uno "
                               "nuevo y no cruzará con el existente."),
                kCaption);
}

// The analysis is taken by value because a coroutine keeps its own copy of such a parameter across
// the wait, where a reference could outlive the caller's object.
QCoro::Task<bool> showCsvImportPreview(QWidget *parent, CsvAnalysis analysis)
{
    // The dialog can be destroyed together with its parent during the wait, and the QPointer then
    // becomes null.
    QPointer<CsvImportPreview> dialog = new CsvImportPreview(parent, analysis);
    // open() returns at once and the dialog is window-modal. Control doesn't go back to the event
    // loop before the co_await, so no click can come in before the wait starts.
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    const int result = co_await finished;
    // Still alive after a normal answer, since closing the dialog does not delete it. deleteLater
    // puts off the destruction until the signal's handlers have returned.
    if (dialog)
        dialog->deleteLater();
    co_return result == QDialog::Accepted;
}
