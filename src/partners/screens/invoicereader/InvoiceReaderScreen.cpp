/*
 * Lets the user bring in an invoice as a file or a photo, correct the rows read from it and
 * confirm them for the purchase. InvoiceReaderState holds the reading and its rows: the buttons
 * call it, its changed signal runs refresh(), and refresh() picks the page, the texts and the
 * enabled buttons. A wide and a compact header both exist from the start, and applyLayout() shows
 * one of them according to the size of the parent's window. The constructor therefore has to build
 * every view before the first applyLayout().
 */
#include "InvoiceReaderScreen.h"

#include "GeminiKeyDialog.h"
#include "InvoiceCamera.h"
#include "InvoiceRowsEditor.h"
#include "SupplierAiRulesDialog.h"
#include "partners/invoicereader/InvoiceReaderState.h"

#include "ui/ElidedLabel.h"
#include "ui/FileDialogs.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both limits must be reached for the wide layout: a window of 850 x 550 is wide, one of 1200 x
// 500 is compact.
constexpr int kWideWidth = 850;
constexpr int kWideHeight = 550;
// Indexes into m_body, in the order in which the constructor adds the pages. A page added or moved
// there needs the same change here, or refresh() shows the wrong one.
enum Page { IdlePage, ReadingPage, ErrorPage, ResultsPage };

// The object name matters beyond styling: refresh() finds several of these buttons by it.
QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *push = new QPushButton(text, parent);
    push->setObjectName(name);
    return push;
}

QLabel *label(const QString &text, const QString &name, QWidget *parent, bool bold = false)
{
    auto *shown = new QLabel(text, parent);
    shown->setObjectName(name);
    shown->setWordWrap(true);
    if (bold) {
        QFont font = shown->font();
        font.setBold(true);
        // Scaled from the label's own font, so a heading follows the application's font size: 10
        // points become 11.5.
        font.setPointSizeF(font.pointSizeF() * 1.15);
        shown->setFont(font);
    }
    return shown;
}

// Uses a dot and no thousands separator whatever the locale: 1234.5 gives "$1234.50".
QString money(double value)
{
    return QStringLiteral("$") + QString::number(value, 'f', 2);
}

} // namespace

InvoiceReaderScreen::InvoiceReaderScreen(Options options, QWidget *parent)
    : QDialog(parent)
    , m_services(options.services)
{
    setObjectName(QStringLiteral("invoiceReaderScreen"));
    setWindowTitle(QStringLiteral("Lector Inteligente de Facturas y Comprobantes"));
    InvoiceReaderState::Environment environment;
    environment.gemini = options.gemini;
    // Passed as a function and not as a value, so the state can ask for the current setting after
    // the key dialog has changed it.
    environment.aiKeySetting = m_services.aiKeySetting;
    environment.ownPostalCode = options.ownPostalCode;
    // The dialog owns the state as its Qt parent. It has to exist before the views: both headers
    // read the supplier's name from it and the rows editor takes a reference to it.
    m_state = new InvoiceReaderState(options.supplier, std::move(options.products), std::move(environment), this);

    m_wideHeader = buildWideHeader();
    m_compactHeader = buildCompactHeader();
    m_body = new QStackedWidget(this);
    m_body->setObjectName(QStringLiteral("invoiceReaderBody"));
    m_body->addWidget(buildIdleView());
    m_body->addWidget(buildReadingView());
    m_body->addWidget(buildErrorView());
    m_editor = new InvoiceRowsEditor(*m_state, this);
    m_body->addWidget(m_editor);
    m_footer = buildFooter();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_wideHeader);
    layout->addWidget(m_compactHeader);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_footer);

    // Connected before readFile() below, so that changes made while an attached file is being read
    // already reach refresh().
    connect(m_state, &InvoiceReaderState::changed, this, &InvoiceReaderScreen::refresh);
    connect(m_state, &InvoiceReaderState::geminiNotice, this,
            [this](const QString &text) { showSnackBar(this, text, SnackKind::Warning); });
    // The dialog is sized from its parent's window, so it watches that window for resizes. Qt
    // removes the filter by itself when the dialog is destroyed.
    if (parent && parent->window())
        parent->window()->installEventFilter(this);
    // Needs the headers, the editor and the footer, all of which it updates directly or through
    // refresh().
    applyLayout();
    // A file already attached to the purchase is read at once, without waiting for a choice on the
    // idle page.
    if (options.initialFilePath)
        m_state->readFile(*options.initialFilePath);
    refresh();
}

InvoiceReaderScreen::~InvoiceReaderScreen()
{
    // Covers a dialog destroyed without passing through done(). The state is a child object,
    // deleted later by the base destructor, so it is still alive here. After an ordinary close
    // this is a second call to close().
    m_state->close();
}

void InvoiceReaderScreen::done(int result)
{
    // accept() and reject() both end up here, so confirming, the ✕ buttons and Escape all close
    // the state, and do so before QDialog emits its finished signal.
    m_state->close();
    QDialog::done(result);
}

QWidget *InvoiceReaderScreen::buildWideHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("invoiceReaderWideHeader"));
    auto *titles = new QVBoxLayout;
    titles->addWidget(label(QStringLiteral("Lector Inteligente de Facturas y Comprobantes"),
                            QStringLiteral("invoiceReaderTitle"), header, true));
    titles->addWidget(label(QStringLiteral("Proveedor: ") + m_state->supplier().name + QStringLiteral(" | Soporta Imágenes y PDF"),
                            QStringLiteral("invoiceReaderSubtitle"), header));
    // Left without text because refresh() sets it, depending on whether Gemini is active.
    QPushButton *gemini = button(QString(), QStringLiteral("geminiControl"), header);
    QPushButton *camera = button(QStringLiteral("Cámara"), QStringLiteral("cameraButton"), header);
    QPushButton *pick = button(QStringLiteral("Seleccionar Factura"), QStringLiteral("pickFileButton"), header);
    // The Gemini and rules buttons exist in the wide header only, so the compact layout offers
    // neither.
    QPushButton *rules = button(QStringLiteral("Reglas IA"), QStringLiteral("aiRulesButton"), header);
    rules->setToolTip(QStringLiteral("Instrucciones para IA de este Proveedor"));
    auto *close = new QToolButton(header);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setText(QStringLiteral("✕"));
    connect(gemini, &QPushButton::clicked, this, &InvoiceReaderScreen::openGeminiKeyDialog);
    connect(camera, &QPushButton::clicked, this, &InvoiceReaderScreen::captureInvoicePhoto);
    connect(pick, &QPushButton::clicked, this, &InvoiceReaderScreen::pickInvoiceFile);
    connect(rules, &QPushButton::clicked, this, &InvoiceReaderScreen::openSupplierRulesDialog);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(titles, 1);
    row->addWidget(gemini);
    row->addWidget(camera);
    row->addWidget(pick);
    row->addWidget(rules);
    row->addWidget(close);
    return header;
}

QWidget *InvoiceReaderScreen::buildCompactHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("invoiceReaderCompactHeader"));
    auto *top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral("Lector de Facturas (OCR)"), QStringLiteral("invoiceReaderCompactTitle"), header, true), 1);
    auto *close = new QToolButton(header);
    close->setObjectName(QStringLiteral("compactCloseButton"));
    close->setText(QStringLiteral("✕"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(close);
    auto *supplier = new ElidedLabel(QStringLiteral("Proveedor: ") + m_state->supplier().name, header);
    supplier->setObjectName(QStringLiteral("invoiceReaderCompactSupplier"));
    // These names differ from the wide header's because both headers are alive at once, and a
    // lookup by a shared name could return the hidden one's button.
    QPushButton *camera = button(QStringLiteral("Cámara"), QStringLiteral("compactCameraButton"), header);
    QPushButton *pick = button(QStringLiteral("Cargar Archivo / PDF"), QStringLiteral("compactPickFileButton"), header);
    connect(camera, &QPushButton::clicked, this, &InvoiceReaderScreen::captureInvoicePhoto);
    connect(pick, &QPushButton::clicked, this, &InvoiceReaderScreen::pickInvoiceFile);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(camera);
    buttons->addWidget(pick);
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(supplier);
    layout->addLayout(buttons);
    return header;
}

QWidget *InvoiceReaderScreen::buildIdleView()
{
    auto *view = new QWidget(this);
    view->setObjectName(QStringLiteral("idleView"));
    QPushButton *photo = button(QStringLiteral("Tomar Foto con Cámara"), QStringLiteral("idlePhotoButton"), view);
    QPushButton *file = button(QStringLiteral("Cargar Imagen o PDF"), QStringLiteral("idleFileButton"), view);
    connect(photo, &QPushButton::clicked, this, &InvoiceReaderScreen::captureInvoicePhoto);
    connect(file, &QPushButton::clicked, this, &InvoiceReaderScreen::pickInvoiceFile);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(photo);
    buttons->addWidget(file);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(view);
    // Equal stretches above and below keep the block centred vertically; the reading and error
    // views do the same.
    layout->addStretch(1);
    QLabel *heading = label(QStringLiteral("Escanear Factura o Remito"), QStringLiteral("idleHeading"), view, true);
    heading->setAlignment(Qt::AlignCenter);
    QLabel *text = label(
        QStringLiteral(
            "Tomá una foto de la factura con tu teléfono o cargá un archivo (PDF/Imagen) para "
            "extraer productos y costos automáticamente."),
        QStringLiteral("idleText"), view);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return view;
}

// Keeps no pointers to its widgets, since nothing on this page changes during a reading; refresh()
// only brings it to the front.
QWidget *InvoiceReaderScreen::buildReadingView()
{
    auto *view = new QWidget(this);
    view->setObjectName(QStringLiteral("readingView"));
    auto *layout = new QVBoxLayout(view);
    layout->addStretch(1);
    auto *spinner = new ProgressSpinner(view);
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    QLabel *title = label(QStringLiteral("Analizando factura con motor OCR nativo..."), QStringLiteral("readingTitle"), view, true);
    title->setAlignment(Qt::AlignCenter);
    QLabel *text = label(QStringLiteral("Extrayendo número de comprobante, fechas y tabla de productos."),
                         QStringLiteral("readingText"), view);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addStretch(1);
    return view;
}

QWidget *InvoiceReaderScreen::buildErrorView()
{
    auto *view = new QWidget(this);
    view->setObjectName(QStringLiteral("errorView"));
    // Empty until refresh() fills it in from the state's error text.
    m_errorText = label(QString(), QStringLiteral("errorText"), view);
    m_errorText->setAlignment(Qt::AlignCenter);
    QPushButton *retry = button(QStringLiteral("Intentar de Nuevo"), QStringLiteral("retryButton"), view);
    QPushButton *manual = button(QStringLiteral("Cargar Manualmente"), QStringLiteral("loadManuallyButton"), view);
    // Neither button switches the page itself: they act on the state, and refresh() follows its
    // view.
    connect(retry, &QPushButton::clicked, this, [this] { m_state->retry(); });
    connect(manual, &QPushButton::clicked, this, [this] { m_state->loadManually(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(retry);
    buttons->addWidget(manual);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(view);
    layout->addStretch(1);
    QLabel *heading = label(QStringLiteral("No se pudieron extraer los ítems automáticamente"), QStringLiteral("errorHeading"), view, true);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addWidget(m_errorText);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return view;
}

QWidget *InvoiceReaderScreen::buildFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("invoiceReaderFooter"));
    // Kept as members because refresh() rewrites the footer's texts for the layout and the number
    // of rows.
    m_manualRow = button(QStringLiteral("Agregar Fila Manual"), QStringLiteral("manualRowButton"), footer);
    m_count = label(QString(), QStringLiteral("rowCount"), footer);
    m_total = label(QString(), QStringLiteral("computedTotal"), footer, true);
    m_confirm = button(QStringLiteral("CARGAR A LA COMPRA"), QStringLiteral("confirmButton"), footer);
    m_confirmError = label(QString(), QStringLiteral("confirmError"), footer);
    m_confirmError->setStyleSheet(QStringLiteral("QLabel { color: #D32F2F; }"));
    // While hidden it takes no room above the row of buttons; confirmRows() shows it when the rows
    // are refused.
    m_confirmError->hide();
    connect(m_manualRow, &QPushButton::clicked, this, [this] { m_state->addManualRow(); });
    connect(m_confirm, &QPushButton::clicked, this, &InvoiceReaderScreen::confirmRows);
    auto *row = new QHBoxLayout;
    row->addWidget(m_manualRow);
    row->addWidget(m_count);
    row->addStretch(1);
    row->addWidget(m_total);
    row->addWidget(m_confirm);
    auto *layout = new QVBoxLayout(footer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_confirmError);
    layout->addLayout(row);
    return footer;
}

bool InvoiceReaderScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the parent's window, so the resize that applyLayout() gives this dialog
    // does not come back here. The event is passed on to the base class, so the window still
    // handles it.
    if (event->type() == QEvent::Resize)
        applyLayout();
    return QDialog::eventFilter(watched, event);
}

void InvoiceReaderScreen::applyLayout()
{
    // A window of 1280 x 720 is wide and gives min(1000, 1240) = 1000 by int(633.6) = 633. One of
    // 800 x 600 is compact and gives the full 800 by 564.
    const QSize window = windowSizeOf(parentWidget());
    m_wide = window.width() >= kWideWidth && window.height() >= kWideHeight;
    const int width = m_wide ? std::min(1000, window.width() - 40) : window.width();
    const int height = int(window.height() * (m_wide ? 0.88 : 0.94));
    // The lower bounds keep the dialog usable in a tiny window: 250 x 300 would give 250 x 282 and
    // becomes 280 x 320.
    resize(std::max(width, 280), std::max(height, 320));
    m_editor->setCompact(!m_wide);
    // Needed because the visible header and several texts depend on m_wide, which has just been
    // set.
    refresh();
}

void InvoiceReaderScreen::refresh()
{
    m_wideHeader->setVisible(m_wide);
    m_compactHeader->setVisible(!m_wide);
    const bool reading = m_state->isReading();
    const bool chosen = m_state->filePath().has_value();
    // Locks the file and photo buttons of both headers, so no second file is started during a
    // reading. The idle page's own buttons need no lock, as that page is not shown then. Each name
    // here must match a button built above, so a rename has to be made in both places.
    for (const char *name : {"cameraButton", "pickFileButton", "compactCameraButton", "compactPickFileButton"})
        findChild<QPushButton *>(QLatin1String(name))->setEnabled(!reading);
    findChild<QPushButton *>(QStringLiteral("pickFileButton"))
        ->setText(chosen ? QStringLiteral("Cambiar Archivo") : QStringLiteral("Seleccionar Factura"));
    findChild<QPushButton *>(QStringLiteral("compactPickFileButton"))
        ->setText(chosen ? QStringLiteral("Cambiar Archivo") : QStringLiteral("Cargar Archivo / PDF"));
    findChild<QPushButton *>(QStringLiteral("geminiControl"))
        ->setText(m_state->geminiActive() ? QStringLiteral("✨ IA Gemini Activa") : QStringLiteral("Activar IA Gemini (Gratis)"));

    switch (m_state->view()) {
    case InvoiceReaderState::View::Idle: m_body->setCurrentIndex(IdlePage); break;
    case InvoiceReaderState::View::Reading: m_body->setCurrentIndex(ReadingPage); break;
    case InvoiceReaderState::View::Error:
        // Relies on the state having an error text whenever its view is Error.
        m_errorText->setText(*m_state->errorText());
        m_body->setCurrentIndex(ErrorPage);
        break;
    case InvoiceReaderState::View::Results: m_body->setCurrentIndex(ResultsPage); break;
    }

    const qsizetype rows = m_state->rows().size();
    // Tied to the rows and not to the page: without rows there is nothing to total or confirm, and
    // during a reading the rows may not be confirmed.
    m_footer->setVisible(rows > 0 && !reading);
    m_manualRow->setText(m_wide ? QStringLiteral("Agregar Fila Manual") : QStringLiteral("Fila Manual"));
    m_count->setText((m_wide ? QStringLiteral("Ítems validados: ") : QStringLiteral("Ítems: ")) + QString::number(rows));
    m_total->setText((m_wide ? QStringLiteral("TOTAL CALCULADO:\n") : QStringLiteral("TOTAL: ")) + money(m_state->computedTotal()));
    // The compact footer puts the count on the button itself, as in "PASAR ÍTEMS A LA COMPRA (3)"
    // for three rows.
    m_confirm->setText(m_wide ? QStringLiteral("CARGAR A LA COMPRA")
                              : QStringLiteral("PASAR ÍTEMS A LA COMPRA (%1)").arg(rows));
    m_confirm->setEnabled(rows > 0);
    // Only hides the message, never shows it. A refusal from confirmRows() stays visible until no
    // invalid cell is left, and then goes at the next refresh without another press.
    if (!m_state->hasInvalidCells())
        m_confirmError->hide();
}

void InvoiceReaderScreen::pickInvoiceFile()
{
    const std::optional<QString> path = FileDialogs::instance().openFile(
        this, QStringLiteral("Seleccionar Factura"), QString(),
        QStringLiteral("Facturas (*.png *.jpg *.jpeg *.webp *.bmp *.pdf)"));
    // Without a chosen path the current file and its rows stay as they are.
    if (path)
        m_state->readFile(*path);
}

void InvoiceReaderScreen::captureInvoicePhoto()
{
    const InvoiceCamera::Photo photo = InvoiceCamera::instance().capture(this);
    if (photo.path) {
        m_state->readFile(*photo.path);
        return;
    }
    // No path and no error text means the user cancelled, which needs no message.
    if (!photo.error.isEmpty())
        showSnackBar(this, QStringLiteral("No se pudo acceder a la cámara: ") + photo.error, SnackKind::Error);
}

void InvoiceReaderScreen::openGeminiKeyDialog()
{
    ModalDialog<GeminiKeyDialog> dialog(m_services, this);
    // Both signals arrive while exec() below is still running, so they must be connected before
    // it.
    connect(dialog.get(), &GeminiKeyDialog::keyStored, this, &InvoiceReaderScreen::refresh);
    connect(dialog.get(), &GeminiKeyDialog::keySaved, this, [this](const QString &key) {
        // A new key is a reason to read the chosen invoice again. After a removal, or with no file
        // chosen yet, there is nothing to repeat.
        if (!key.isEmpty() && m_state->filePath())
            m_state->retry();
    });
    dialog.exec();
}

void InvoiceReaderScreen::openSupplierRulesDialog()
{
    ModalDialog<SupplierAiRulesDialog> dialog(m_state->supplier(), m_services, this);
    // The edited supplier replaces the state's only on acceptance, and is fetched while the dialog
    // object still exists.
    if (dialog.exec())
        m_state->setSupplier(dialog->supplier());
}

void InvoiceReaderScreen::confirmRows()
{
    // The button is already disabled without rows; this keeps any other call from accepting an
    // empty purchase.
    if (m_state->rows().isEmpty())
        return;
    // A refusal keeps the dialog open with its text above the footer's buttons, so the rows can be
    // corrected and confirmed again.
    if (const std::optional<QString> refusal = m_state->rowsRefusal()) {
        m_confirmError->setText(*refusal);
        m_confirmError->show();
        return;
    }
    // Acceptance is what makes readInvoice() build the purchase from the state's rows; this
    // function hands nothing over itself.
    accept();
}
