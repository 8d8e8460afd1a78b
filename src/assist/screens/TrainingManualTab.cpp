/*
 * Builds the training page once, in the constructor: a title, a collapsible card for each entry of
 * trainingModules() and a support card, in a column that fillScrollingTab() finally wraps in a
 * scroll area. moduleCard() turns an entry into widgets, with stepsMarkdown() writing the list its
 * MarkdownText shows. The store domain and the vendor's site come from the installation settings
 * and are read while the page is built, so a later change shows only on a page built anew.
 */
#include "TrainingManualTab.h"

#include "MarkdownText.h"
#include "ScrollingTab.h"

#include "app/InstallationSettings.h"
#include "ui/Icons.h"
#include "app/LinkOpener.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The pointers refer to string literals, which live as long as the program, so nothing has to own
// or free them. The literals hold accented letters and go through QString::fromUtf8() before they
// are shown.
struct TrainingStep
{
    const char *label;
    // May hold "%1" for the store domain, which stepsMarkdown() fills in; the marker has no such
    // meaning in the label.
    const char *text;
};

// The entries are initialised by position, so the field order is part of the table's format: title
// and subtitle have the same type, and exchanging them would still compile.
struct TrainingModule
{
    IconKind icon;
    const char *title;
    const char *subtitle;
    QList<TrainingStep> steps;
};

// The cards appear in the order of this list. The module number is written into each title, so
// inserting or moving an entry means renumbering the titles by hand.
const QList<TrainingModule> &trainingModules()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the callers.
    static const QList<TrainingModule> modules{
        {IconKind::Wallet, "Módulo 1: Caja Diaria y Arqueo de Turno",
         "Apertura de caja, registro de gastos en efectivo y cierre con cálculo de diferencias.",
         {{"Apertura", "Abrí la caja con el fondo inicial (el cambio) de la gaveta."},
          {"Durante el día", "Las ventas en efectivo y los cobros de deudas se suman al efectivo esperado."},
          {"Egresos", "Los retiros y gastos pagados con la gaveta restan del efectivo esperado."},
          {"Cierre de Caja", "Contá el dinero real: el sistema muestra el sobrante o el faltante."}}},
        {IconKind::PointOfSale, "Módulo 2: Punto de Venta (POS) y Cobros",
         "Ventas en mostrador, lector de código de barras, medios de pago y tickets.",
         {{"Buscar Producto", "Escribí el nombre, el SKU o pasá el lector de código de barras."},
          {"Venta Rápida", "Cada producto elegido se suma al carrito; ajustá cantidades y descuentos."},
          {"Medios de Pago", "Efectivo, tarjeta, transferencia, cheque o cuenta corriente, incluso combinados."},
          {"Ticket de Venta", "Al cobrar se imprime o comparte el ticket, o la factura si ARCA está activa."}}},
        {IconKind::Scanner, "Módulo 3: Compras a Proveedores y Lector Inteligente",
         "Carga automática con IA Gemini Vision, escáner de fotos/PDF y aumento de stock.",
         {{"Escanear Factura", "Elegí una foto o un PDF del comprobante del proveedor."},
          {"IA Gemini Vision", "Con una clave de IA, la lectura de fotos difíciles mejora mucho."},
          {"Modo Offline", "Sin internet, el lector local extrae los ítems igual."},
          {"Asentar Compra", "Al confirmar se suma el stock, se actualizan costos y la deuda."}}},
        {IconKind::Checklist, "Módulo 4: Seguimientos Financieros (Cheques, Tarjetas, Gastos)",
         "Control de cheques propios/terceros, cupones de posnet con comisiones y gastos operativos.",
         {{"Cheques", "Registrá cada cheque con banco, importe y fecha de cobro y seguí su estado."},
          {"Tarjetas", "Los cupones muestran la comisión y el neto real que acredita el banco."},
          {"Gastos Operativos", "Cargá alquiler, servicios y sueldos para conocer la ganancia real."}}},
        {IconKind::Receipt, "Módulo 5: Facturación Electrónica ARCA (AFIP)",
         "Emisión de Facturas A, B, C y M oficiales con CAE y código QR.",
         {{"Configuración", "En Ajustes ➔ Fiscal (ARCA) cargá CUIT, punto de venta y certificados."},
          {"Emisión", "Cada venta puede salir como factura; el tipo depende del cliente."},
          {"CAE Oficial", "ARCA devuelve el CAE y el comprobante lleva su código QR."}}},
        {IconKind::Inventory, "Módulo 6: Crear Productos y Gestionar el Catálogo",
         "Altas rápidas desde el POS o Inventario, fotos, variantes y sincronización con la tienda web.",
         {{"Alta rápida", "Desde el POS cargás nombre y precio sin dejar la venta."},
          {"Alta completa", "Desde Inventario sumás código, costo, stock, fotos y variantes."},
          {"IA", "\"Generar con IA\" escribe la descripción corta y la larga."},
          {"Multi-canal", "El producto guardado llega al POS, a la tienda web y a Mercado Libre."}}},
        {IconKind::People, "Módulo 7: Clientes y Cuentas Corrientes",
         "Altas, saldos, cobro de deudas y venta fiada desde el mostrador.",
         {{"Alta de cliente", "Cargá nombre, DNI/CUIT y contacto."},
          {"Venta fiado", "En el POS elegí el cliente y el medio Cta. Corriente / Fiado."},
          {"Cobro de deuda", "Desde su perfil registrá el pago; el efectivo entra a la caja."},
          {"Historial", "El perfil muestra compras, pagos y saldo."}}},
        {IconKind::Globe, "Módulo 8: Mi Tienda Web (Sincronización con el Builder)",
         "Creación del sitio, subdominio propio, sincronización de catálogo y editor visual.",
         {{"Crear tienda", "Elegí nombre, subdominio (por ejemplo milocal.%1) y plantilla."},
          {"Sincronización", "Catálogo, fotos y stock viajan solos; también podés subirlos a mano."},
          {"Editor", "El editor visual cambia colores, textos y páginas."},
          {"Estado", "La tarjeta de estado dice si la tienda está activa y publicada."}}},
        {IconKind::ShoppingBag, "Módulo 9: Mercado Libre (Publicación y Ventas)",
         "Vinculación de la cuenta ML, publicación desde tu catálogo y sync de stock.",
         {{"Vincular", "Autorizá tu cuenta de vendedor desde el navegador."},
          {"Publicar", "Elegí un producto, su categoría y envío, y publicalo."},
          {"Ventas", "Traé las órdenes como ventas del POS y bajá sus envíos."},
          {"Regla de oro", "El precio y el stock locales siempre ganan."}}},
        {IconKind::Insights, "Módulo 10: Estadísticas e Informes",
         "Rentabilidad, rankings de productos/vendedores y exportación a Excel.",
         {{"Períodos", "Hoy, semana, mes, año o un rango propio."},
          {"Métricas", "Ventas, costo, ganancia y margen del período."},
          {"Rankings", "Los productos y vendedores que más venden."},
          {"Exportar", "Bajá el informe en CSV para Excel o imprimilo en PDF."}}},
        {IconKind::Sync, "Módulo 11: Sincronización con WooCommerce",
         "Catálogo compartido con tu tienda en WordPress: qué se crea, qué se actualiza y qué no se borra.",
         {{"Regla de oro", "El stock local siempre gana; los cambios viajan cada 30 s y al guardar."},
          {"Productos desiguales", "Se emparejan por ID o SKU; lo que falta en la tienda se crea."},
          {"Re-sincronizar", "Al reanudar, lo cambiado en el POS pisa lo de la tienda."},
          {"Borrados", "Borrar en masa en el POS nunca borra productos de la tienda."},
          {"Límites", "La reconciliación automática de stock cubre los primeros 100 productos, sin variantes."}}},
    };
    return modules;
}

// Gives one list item per step, such as "- **Egresos:** Los retiros y gastos...". Label and text
// are both read as Markdown, so asterisks around a word in either would format it instead of being
// shown.
QString stepsMarkdown(const TrainingModule &module)
{
    QStringList lines;
    for (const TrainingStep &step : module.steps) {
        QString text = QString::fromUtf8(step.text);
        // Only a text with the marker goes through arg(), which would log a warning for a string
        // that has none.
        if (text.contains(QLatin1String("%1"))) {
            const QString domain = InstallationSettings::instance().storeBuilderBaseDomain;
            text = text.arg(domain.isEmpty() ? QStringLiteral("tutienda.com") : domain);
        }
        // The two-argument arg() fills both markers in a single pass, so a "%2" inside a label
        // would stay as it is; chained calls would put the text there.
        lines.append(QStringLiteral("- **%1:** %2").arg(QString::fromUtf8(step.label), text));
    }
    return lines.join(QLatin1Char('\n'));
}

// The texts are copied into the widgets, so the card keeps no reference to the module after the
// return. The parent owns the card, and the card owns what is in it.
QWidget *moduleCard(const TrainingModule &module, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("trainingModuleCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *header = new QPushButton(themedIcon(module.icon, IconTone::Primary), QString::fromUtf8(module.title), card);
    header->setObjectName(QStringLiteral("trainingModuleHeader"));
    header->setCheckable(true);
    header->setFlat(true);
    header->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold;"));
    auto *subtitle = new QLabel(QString::fromUtf8(module.subtitle), card);
    subtitle->setWordWrap(true);
    auto *steps = new MarkdownText(card);
    steps->setMarkdownText(stepsMarkdown(module));
    // The steps start hidden to match the unchecked header. From then on toggled() passes the
    // checked state straight to setVisible(), which keeps the two in agreement.
    steps->hide();
    QObject::connect(header, &QPushButton::toggled, steps, &QWidget::setVisible);
    auto *layout = new QVBoxLayout(card);
    layout->addWidget(header);
    layout->addWidget(subtitle);
    layout->addWidget(steps);
    return card;
}

// The vendor's site as a link button, only for a web address; its label is the address
// without its scheme.
QPushButton *vendorLink(QWidget *parent)
{
    // The address is checked before any widget is made, so a refused one leaves nothing behind in
    // the parent. An empty setting or a bare name without a scheme has no host and gives nullptr,
    // which the caller has to expect.
    const QUrl site(InstallationSettings::instance().vendorWebUrl.trimmed());
    if (!site.isValid() || site.host().isEmpty()
        || (site.scheme() != QLatin1String("https") && site.scheme() != QLatin1String("http")))
        return nullptr;
    // A port, a query or a fragment is left out of the label too, though the click still opens the
    // complete address.
    QString label = site.host() + site.path();
    // A loop, because a path can end in several slashes: "/ayuda//" becomes "/ayuda", and a path
    // of just "/" leaves the host alone.
    while (label.endsWith(QLatin1Char('/')))
        label.chop(1);
    auto *link = new QPushButton(themedIcon(IconKind::Globe, IconTone::Primary), label, parent);
    link->setObjectName(QStringLiteral("supportLink"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // The address is captured by value, since the local variable is gone long before a click. The
    // button is also the context object, so the connection ends with it.
    QObject::connect(link, &QPushButton::clicked, link,
                     [site] { LinkOpener::instance().open(site); });
    return link;
}

QWidget *supportCard(QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("supportCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(card);
    // Without stretch the icon keeps its own width, and the alignment holds it level with the
    // title when the text wraps; the texts, added with stretch 1, take the rest of the row.
    row->addWidget(new IconView(IconKind::SupportAgent, 36, IconTone::Primary, card), 0,
                   Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("¿Necesitás asistencia técnica personalizada?"), card);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(title);
    auto *line = new QLabel(
        QStringLiteral("Comunicate con el equipo de soporte de Vendrix para dudas avanzadas o "
                       "configuraciones."),
        card);
    line->setWordWrap(true);
    texts->addWidget(line);
    // Without a usable address the card ends after the explanation, with no gap or disabled button
    // in its place.
    if (QPushButton *link = vendorLink(card))
        texts->addWidget(link, 0, Qt::AlignLeft);
    row->addLayout(texts, 1);
    return card;
}

} // namespace

TrainingManualTab::TrainingManualTab(QWidget *parent) : QWidget(parent)
{
    // Has no parent yet: the scroll area made in fillScrollingTab() takes it over.
    auto *content = new QWidget;
    // The kind of layout matters: fillScrollingTab() adds the version line and the closing stretch
    // only to a QVBoxLayout.
    auto *column = new QVBoxLayout(content);
    auto *title = new QLabel(QStringLiteral("Manual de Operaciones y Guías Rápidas"), content);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px;"));
    column->addWidget(title);
    auto *intro = new QLabel(
        QStringLiteral("Consultá el paso a paso de cada módulo para capacitar a cajeros y "
                       "operadores del sistema."),
        content);
    intro->setWordWrap(true);
    column->addWidget(intro);
    for (const TrainingModule &module : trainingModules())
        column->addWidget(moduleCard(module, content));
    column->addWidget(supportCard(content));
    // Has to come last, because it appends the version line and the stretch to the end of the
    // column; a widget added afterwards would land below both.
    fillScrollingTab(this, content);
}
