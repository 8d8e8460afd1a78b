/*
 * Leads the user through four pages: shop data, upload to ARCA, choice of the certificate and
 * check of the point of sale. Progress lives in m_state and the typed data in m_cuit and m_name;
 * handlers change these and call refresh, which discards the banner, step headers and page and
 * builds them anew, so no widget there holds anything that must last. Generation and check are
 * coroutines that set a busy flag and redraw before they wait, then store the outcome and redraw
 * again. Finishing hands the key path, and the certificate path if there is one, to the completion
 * callback.
 */
#include "ArcaCertificateWizard.h"

#include "fiscal/ArcaClient.h"
#include "fiscal/ArcaPortal.h"
#include "fiscal/FiscalErrorReport.h"

#include "ui/FileDialogs.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"
#include "ui/WrappingButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A title's position is its step number, as used by m_state.step and goToStep.
const QStringList kStepTitles{QStringLiteral("1. Datos"), QStringLiteral("2. Subir a ARCA"),
                              QStringLiteral("3. Certificado"), QStringLiteral("4. Punto de venta")};

QLabel *label(const QString &text, QWidget *parent, const QString &role = QString())
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    // File names, paths and error texts are shown here too; as plain text, a "<" or "&" in them is
    // not read as markup.
    l->setTextFormat(Qt::PlainText);
    // A file name longer than a compact window is cut, rather than widening the page.
    l->setMinimumWidth(1);
    if (!role.isEmpty())
        l->setProperty("textRole", role);
    return l;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    QLabel *l = label(text, parent);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

QPushButton *button(const QString &text, const char *name, QWidget *parent, bool filled = false)
{
    auto *b = new WrappingButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("variant", filled ? QStringLiteral("filled") : QStringLiteral("outlined"));
    return b;
}

// A box of the colour with an icon and a text.
QWidget *colouredBox(const QString &text, const QColor &colour, IconKind icon, const char *name, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(name));
    QColor tint = colour;
    tint.setAlphaF(0.12);
    // The rule is bound to the box's object name, so the border and background do not spread to
    // the icon and label inside. HexArgb keeps the alpha of the tint, which plain name() would
    // drop.
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                           .arg(box->objectName(), tint.name(QColor::HexArgb), colour.name()));
    auto *row = new QHBoxLayout(box);
    row->addWidget(new IconView(icon, 20, IconTone::Text, box), 0, Qt::AlignTop);
    QLabel *message = label(text, box);
    // The text can be found apart from its box: "errorBanner" holds "errorBannerText".
    message->setObjectName(QString::fromLatin1(name) + QStringLiteral("Text"));
    row->addWidget(message, 1);
    return box;
}

// Numbered instructions, each number in a small circle.
QWidget *instructions(const QStringList &lines, QWidget *parent)
{
    auto *list = new QWidget(parent);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < lines.size(); ++i) {
        auto *row = new QHBoxLayout;
        QLabel *number = label(QString::number(i + 1), list);
        number->setAlignment(Qt::AlignCenter);
        // A side of 22 with a radius of 11 gives a full circle. The fixed size also replaces the
        // minimum width of 1 that label sets.
        number->setFixedSize(22, 22);
        number->setStyleSheet(QStringLiteral("border-radius: 11px; background: %1; color: %2;")
                                  .arg(appliedTheme().primary.name(), appliedTheme().onPrimary.name()));
        row->addWidget(number, 0, Qt::AlignTop);
        row->addWidget(label(lines[i], list), 1);
        layout->addLayout(row);
    }
    return list;
}

// Empties a layout of the widgets and stretches placed directly in it, which is all that refresh
// puts there. Widgets inside a nested layout would not be removed, since only the item itself is
// deleted for those.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Out of the dialog at once; deleted later, as its button may be running this.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            // Detaching matters for the names as well: the rebuilt widgets reuse them, and until
            // the deferred deletion runs a search in the dialog would find old and new together.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller. Deleting the item does not delete its widget,
        // which is why the widget is dealt with separately above.
        delete item;
    }
}

} // namespace

// Builds the parts that stay for the whole life of the dialog, namely the title row, the scroll
// area and three layouts for refresh to fill. m_banner and m_content start without a parent and
// get one when they are installed further down.
ArcaCertificateWizard::ArcaCertificateWizard(QWidget *parent, const QString &cuit, const QString &businessName,
                                             int pointOfSale, bool production, Completion onComplete)
    : QDialog(parent), m_cuit(cuit), m_name(businessName), m_pointOfSale(pointOfSale), m_production(production),
      m_onComplete(std::move(onComplete)), m_banner(new QVBoxLayout), m_content(new QVBoxLayout)
{
    setObjectName(QStringLiteral("arcaCertificateWizard"));
    setWindowTitle(QStringLiteral("Asistente de Certificados ARCA (ex-AFIP)"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);

    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(IconKind::Shield, 28, IconTone::Primary, this));
    auto *titles = new QVBoxLayout;
    titles->addWidget(heading(QStringLiteral("Asistente de Certificados ARCA (ex-AFIP)"), this));
    titles->addWidget(label(QStringLiteral("Generación automática sin comandos en la terminal"), this,
                            QStringLiteral("muted")));
    header->addLayout(titles, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(themedIcon(IconKind::Close));
    close->setAutoRaise(true);
    // Closing this way does not call the completion callback; only finish does.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);
    layout->addLayout(m_banner);

    // The direction is chosen once, when the dialog is built. Without a parent there is no window
    // to measure, and the steps go side by side.
    const bool compact = parent && isCompactWindow(parent);
    m_steps = new QBoxLayout(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->addLayout(m_steps);

    auto *scroll = new QScrollArea(this);
    // The page follows the width of the scroll area, so long labels wrap instead of scrolling
    // sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    // The page now owns m_content; refresh later swaps what is in the layout and leaves page and
    // scroll area in place.
    page->setLayout(m_content);
    m_content->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    scroll->setMinimumHeight(420);

    if (parent) {
        // A fixed width keeps the dialog equally wide on every step; content that does not fit
        // below the height limit is scrolled.
        setFixedWidth(int(dialogWidth(parent, 650)));
        setMaximumHeight(int(dialogHeight(parent, 0.9)));
    }
    // Comes last because refresh clears and fills m_banner, m_steps and m_content, which must all
    // be in place by then.
    refresh();
}

// Draws everything that depends on m_state, and has to be called after a change to it for the
// change to show. The old widgets go, along with focus and cursor position, so whatever they held
// must already be in a member.
void ArcaCertificateWizard::refresh()
{
    clear(m_banner);
    // The error stays visible on other steps too, until the next generation clears it.
    if (!m_state.error.isEmpty())
        m_banner->addWidget(colouredBox(m_state.error, appliedTheme().error, IconKind::Info, "errorBanner", this));

    clear(m_steps);
    for (int i = 0; i < kStepTitles.size(); ++i) {
        auto *header = new QToolButton(this);
        header->setObjectName(QStringLiteral("stepHeader%1").arg(i));
        header->setText(kStepTitles[i]);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setAutoRaise(true);
        header->setCheckable(true);
        // A checkable button toggles itself when clicked. goToStep rebuilds the headers, so a tap
        // on the current step still ends with it checked.
        header->setChecked(i == m_state.step);
        header->setIcon(m_state.isComplete(i) ? themedIcon(IconKind::Check, IconTone::Success) : QIcon());
        header->setProperty("active", m_state.isActive(i));
        // At step 0 without a key only the first header is enabled; once a key exists all four
        // are.
        header->setEnabled(m_state.isActive(i) || m_state.canGoTo(i));
        // The index is captured by value, as the loop variable is gone by the time of the click.
        connect(header, &QToolButton::clicked, this, [this, i] { goToStep(i); });
        m_steps->addWidget(header);
    }

    clear(m_content);
    QWidget *step = m_state.step == 0 ? dataStep()
        : m_state.step == 1           ? uploadStep()
        : m_state.step == 2           ? certificateStep()
                                      : pointOfSaleStep();
    // The step functions create their page without a parent; adding it to m_content makes it a
    // child of the scrolled page.
    m_content->addWidget(step);
    // Takes up the spare height, so that a short step stays at the top.
    m_content->addStretch();
}

QWidget *ArcaCertificateWizard::dataStep()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        heading(QStringLiteral("Paso 1: Confirmá los datos fiscales de tu comercio"), page));
    layout->addWidget(label(QStringLiteral("Generaremos de forma segura tu Clave Privada y el Pedido de Certificado "
                                           "(.csr) oficial para AFIP."),
                            page, QStringLiteral("muted")));
    // The text passed in must outlive the page, because the connected lambda keeps a reference to
    // it after field has returned. Members of the dialog, as in the two calls below, meet that.
    const auto field = [&](const QString &caption, const QString &hint, QString &text, const char *name) {
        layout->addWidget(label(caption, page));
        auto *edit = new QLineEdit(text, page);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(hint);
        // Each change goes straight into the member, so a rebuild, like the one at the start of
        // generate, shows what was typed.
        connect(edit, &QLineEdit::textChanged, this, [&text](const QString &typed) { text = typed; });
        layout->addWidget(edit);
    };
    field(QStringLiteral("CUIT del Titular o Empresa (11 dígitos)"), QStringLiteral("Ej: 20123456786"), m_cuit,
          "cuitField");
    field(QStringLiteral("Razón Social o Nombre Fantasía"), QStringLiteral("Ej: Mi Negocio SRL"), m_name,
          "nameField");
    QPushButton *generateButton =
        button(m_state.generating ? QStringLiteral("Generando archivos criptográficos...")
                                  : QStringLiteral("Generar Clave Privada y Pedido CSR (1 Clic)"),
               "generateButton", page, true);
    // The rebuilt button stays disabled while a generation runs, so a second click cannot start
    // another key alongside it.
    generateButton->setEnabled(!m_state.generating);
    // The returned task is dropped on purpose of the connection: a QCoro coroutine starts when
    // called and runs on without being awaited.
    connect(generateButton, &QPushButton::clicked, this, [this] { generate(); });
    auto *row = new QHBoxLayout;
    if (m_state.generating)
        row->addWidget(new ProgressSpinner(page, 18));
    row->addWidget(generateButton, 1);
    layout->addLayout(row);
    return page;
}

// Reached only after a generation has succeeded, since applyGeneration is what first sets the key
// path and raises the step above 0. The file name and folder shown therefore come from that run.
QWidget *ArcaCertificateWizard::uploadStep()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        heading(QStringLiteral("Paso 2: Subí el archivo a la web de ARCA / AFIP"), page));
    const QString name = m_state.csrFileName();
    // Both values go in with one call, so a percent sign in the file name is not mistaken for the
    // folder's place marker.
    layout->addWidget(colouredBox(QStringLiteral("¡Archivos generados con éxito!\nGuardamos \"%1\" en tu carpeta: %2")
                                      .arg(name, m_state.csrFolder),
                                  appliedTheme().success, IconKind::Check, "generatedBox", page));
    layout->addWidget(instructions(
        {QStringLiteral("Ingresá al portal de AFIP con CUIT y Clave Fiscal."),
         QStringLiteral("Entra al servicio \"Administración de Certificados Digitales\"."),
         QStringLiteral("Hacé clic en \"Agregar Alias\" (ej: \"SistemaPOS\")."),
         QStringLiteral("En el campo \"Examinar / Subir CSR\", seleccioná el archivo \"%1\".")
             .arg(name),
         QStringLiteral("Descargá el certificado resultante (archivo con extensión .crt).")},
        page));
    auto *row = new QHBoxLayout;
    QPushButton *portal = button(QStringLiteral("Abrir Portal AFIP"), "portalButton", page);
    connect(portal, &QPushButton::clicked, this, [] { openArcaPortal(); });
    QPushButton *next = button(QStringLiteral("Ya tengo el .crt (Continuar)"), "continueButton", page, true);
    // Step 2 lies ahead of this one, but canGoTo lets it through because a key exists.
    connect(next, &QPushButton::clicked, this, [this] { goToStep(2); });
    row->addWidget(portal);
    row->addStretch();
    row->addWidget(next);
    layout->addLayout(row);
    return page;
}

QWidget *ArcaCertificateWizard::certificateStep()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        heading(QStringLiteral("Paso 3: Cargá el Certificado (.crt) descargado de AFIP"), page));
    layout->addWidget(label(QStringLiteral("La Clave Privada generada ya quedó guardada y vinculada en el sistema "
                                           "automáticamente."),
                            page, QStringLiteral("muted")));
    // Means that a path has been picked, nothing more; the file is not read on this page. Frame,
    // icon, texts and the continue button all follow from it.
    const bool chosen = !m_state.certificatePath.isEmpty();
    auto *box = new QFrame(page);
    box->setObjectName(QStringLiteral("certificateBox"));
    box->setStyleSheet(QStringLiteral("#certificateBox { border: %1px solid %2; border-radius: 8px; }")
                           .arg(chosen ? 2 : 1)
                           .arg(chosen ? appliedTheme().success.name() : appliedTheme().outline.name()));
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(new IconView(chosen ? IconKind::TaskDone : IconKind::Upload, 28,
                                      chosen ? IconTone::Success : IconTone::Muted, box));
    auto *texts = new QVBoxLayout;
    QLabel *title = label(chosen ? fileNameOf(m_state.certificatePath) : QStringLiteral("Ningún archivo .crt seleccionado"),
                          box);
    title->setObjectName(QStringLiteral("certificateName"));
    if (chosen)
        title->setStyleSheet(QStringLiteral("color: %1;").arg(appliedTheme().success.name()));
    texts->addWidget(title);
    texts->addWidget(label(chosen ? m_state.certificatePath
                                  : QStringLiteral("Buscá el archivo en tu carpeta de Descargas"),
                           box, QStringLiteral("muted")));
    boxLayout->addLayout(texts, 1);
    QPushButton *browse = button(chosen ? QStringLiteral("Cambiar") : QStringLiteral("Examinar .crt"),
                                 "browseButton", box);
    connect(browse, &QPushButton::clicked, this, &ArcaCertificateWizard::chooseCertificate);
    boxLayout->addWidget(browse, 0, Qt::AlignVCenter);
    layout->addWidget(box);
    QPushButton *next = button(QStringLiteral("Verificar punto de venta (Continuar)"), "verifyNextButton", page, true);
    next->setEnabled(chosen);
    // One click both moves on and starts the check. goToStep removes the page holding this very
    // button, and the lambda can go on to its second call because clear only schedules the
    // deletion.
    connect(next, &QPushButton::clicked, this, [this] {
        goToStep(3);
        verifyPointOfSale();
    });
    layout->addWidget(next);
    return page;
}

QWidget *ArcaCertificateWizard::pointOfSaleStep()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Paso 4: Punto de venta de Web Services"), page));
    layout->addWidget(label(QStringLiteral("Cada factura electrónica sale por un punto de venta. Si ya tenés uno de Web "
                                           "Services, se verifica automáticamente; si no, hay que crearlo en ARCA."),
                            page, QStringLiteral("muted")));
    // Three cases: a check under way, none made yet, and an outcome to show. verifyPointOfSale
    // empties the message when it starts asking, so an earlier outcome does not come back while it
    // waits.
    if (m_state.checking) {
        auto *row = new QHBoxLayout;
        row->addWidget(new ProgressSpinner(page, 18));
        row->addWidget(label(QStringLiteral("Consultando puntos de venta en ARCA..."), page), 1);
        layout->addLayout(row);
    } else if (m_state.checkMessage.isEmpty()) {
        layout->addWidget(label(QStringLiteral("Presioná \"Verificar\" para consultar los puntos de venta habilitados."),
                                page, QStringLiteral("muted")));
    } else {
        layout->addWidget(colouredBox(m_state.checkMessage,
                                      m_state.verified ? appliedTheme().success : appliedTheme().warning,
                                      m_state.verified ? IconKind::Check : IconKind::Info, "checkBox", page));
    }
    // Shown during the first check as well, as verified is still false then.
    if (!m_state.verified) {
        layout->addWidget(instructions(
            {QStringLiteral("Ingresá a ARCA con clave fiscal."),
             QStringLiteral("Buscá \"Administración de puntos de venta y domicilios\"."),
             QStringLiteral("Entrá a \"A/B/M de puntos de venta\" → Agregar."),
             QStringLiteral("En Sistema elegí la opción de Web Services según tu condición.")},
            page));
        layout->addWidget(label(QStringLiteral("El número de ese punto de venta es el que tenés que poner en \"Pto. "
                                               "Venta\" en Ajustes → Fiscal (por defecto es 1)."),
                                page, QStringLiteral("muted")));
    }
    auto *row = new QHBoxLayout;
    QPushButton *portal = button(QStringLiteral("Abrir Portal ARCA"), "portalButton", page);
    connect(portal, &QPushButton::clicked, this, [] { openArcaPortal(); });
    QPushButton *again = button(QStringLiteral("Ya lo creé, verificar"), "checkAgainButton", page);
    // Keeps this button from starting a second check while one is running.
    again->setEnabled(!m_state.checking);
    connect(again, &QPushButton::clicked, this, [this] { verifyPointOfSale(); });
    row->addWidget(portal);
    row->addStretch();
    row->addWidget(again);
    layout->addLayout(row);
    // An unverified point does not block finishing; only the caption and the colour differ.
    QPushButton *finishButton = button(m_state.verified ? QStringLiteral("Finalizar Configuración")
                                                        : QStringLiteral("Finalizar (verificar después)"),
                                       "finishButton", page, true);
    if (m_state.verified)
        finishButton->setStyleSheet(QStringLiteral("background: %1; color: white;").arg(appliedTheme().success.name()));
    connect(finishButton, &QPushButton::clicked, this, &ArcaCertificateWizard::finish);
    layout->addWidget(finishButton);
    return page;
}

QCoro::Task<void> ArcaCertificateWizard::generate()
{
    // Flag and redraw come before the wait, so that the spinner and the disabled button are on
    // screen while openssl works.
    m_state.generating = true;
    m_state.error.clear();
    refresh();
    // The event loop goes on during the wait, so the dialog may be destroyed meanwhile. The
    // pointer lives in the coroutine's frame and turns null in that case.
    QPointer<ArcaCertificateWizard> self(this);
    // Name and CUIT are copied into the call, so typing on during the wait does not change the
    // request being made.
    const KeyAndCsrResult result = co_await generateKeyAndCsr(m_name, m_cuit);
    // Without the dialog there is no state left to update; files already written stay on disk.
    if (!self)
        co_return;
    // Success moves the state to step 1, so the redraw shows the upload page; a failure stays on
    // the current step with the banner filled.
    m_state.applyGeneration(result);
    refresh();
}

QCoro::Task<void> ArcaCertificateWizard::verifyPointOfSale()
{
    // The check logs in with both files. When one is missing the answer is a negative verdict with
    // a hint, and nothing is sent to ARCA.
    if (m_state.keyPath.isEmpty() || m_state.certificatePath.isEmpty()) {
        m_state.applyVerdict({false, QStringLiteral("Cargá el certificado (.crt) descargado de ARCA para poder verificar."), {}});
        refresh();
        co_return;
    }
    m_state.checking = true;
    m_state.checkMessage.clear();
    refresh();
    QPointer<ArcaCertificateWizard> self(this);
    // Put together before the wait from the wizard's own values, so the check uses them as they
    // were when it began.
    const BusinessProfile profile = wizardCheckProfile(m_name, m_cuit, m_pointOfSale, m_production, m_state.keyPath,
                                                       m_state.certificatePath);
    PointOfSaleVerdict verdict;
    // An exception from the request becomes the message, and verified keeps its default of false.
    // Let out of this coroutine, it would skip applyVerdict and leave checking set, with the
    // spinner showing on.
    try {
        // The temporary client lives until the end of the full expression, which includes the
        // wait, so it lasts as long as the request.
        const QList<ArcaPointOfSale> points = co_await ArcaClient().getPointsOfSale(arcaIssuer(profile));
        verdict = pointOfSaleVerdict(points, m_pointOfSale);
    } catch (const std::exception &error) {
        verdict.message = shownErrorMessage(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    // Also clears checking, which brings the button back on the redraw that follows.
    m_state.applyVerdict(verdict);
    refresh();
}

void ArcaCertificateWizard::chooseCertificate()
{
    const std::optional<QString> chosen = FileDialogs::instance().openFile(
        this, QStringLiteral("Certificado de ARCA"), QString(), QStringLiteral("Certificados (*.crt *.cert *.pem)"));
    // Cancelling keeps a certificate chosen earlier.
    if (!chosen)
        return;
    m_state.certificatePath = *chosen;
    refresh();
}

void ArcaCertificateWizard::goToStep(int step)
{
    // Going back is always allowed, going ahead only with a key: from step 0 without one,
    // goToStep(2) changes nothing.
    if (!m_state.canGoTo(step))
        return;
    m_state.step = step;
    refresh();
}

void ArcaCertificateWizard::finish()
{
    // The callback may be empty, and without a key there is nothing to hand over; the dialog is
    // accepted in either case.
    if (!m_state.keyPath.isEmpty() && m_onComplete) {
        // An empty path turns into nullopt, so a user still waiting for the .crt can finish with
        // the key alone and the receiver can tell that the certificate is missing.
        const std::optional<QString> certificate =
            m_state.certificatePath.isEmpty() ? std::nullopt : std::optional(m_state.certificatePath);
        m_onComplete(m_state.keyPath, certificate);
    }
    // Comes after the callback, so the paths have been delivered by the time the dialog reports
    // that it was accepted.
    accept();
}
