/*
 * Holds the finished Spanish help texts, each a Markdown heading, a body of steps or points and a
 * closing tip. helpRules() calls the functions while it builds its static list, and
 * matchHelpRule() hands out the text of the best-scoring rule, so the texts are made once and
 * reused. Many screen names here also appear in helpPrompt(), so a renamed screen has to change in
 * both. Adjacent literals are joined as they stand, so a wrapped sentence needs its space before
 * the closing quote.
 */
#include "HelpAnswers.h"

#include "app/InstallationSettings.h"

namespace HelpAnswers {

// Two rules lead here: one by an error code or the refusal phrase, the other by a word for
// rejection together with an ARCA word. "error 10005 en ARCA" scores 2 and beats the setup
// answer's 1. The four codes in the text are also keywords, so a new code belongs in both places.
QString arcaRejection()
{
    return QStringLiteral(
        "### 🚨 Error ARCA: \"No autorizado a emitir comprobantes\" (punto de venta)\n\n"
        "El código **10005** (y sus parientes 10004, 10016 u 11002) significa que el punto de venta que usa Vendrix "
        "**no está habilitado para Web Services** en ARCA.\n\n"
        "1. En Vendrix andá a **Ajustes ➔ Fiscal (ARCA)** y tocá **Verificar facturación** para ver el punto de venta "
        "configurado.\n"
        "2. Entrá a ARCA con tu clave fiscal y abrí **Administración de puntos de venta y domicilios** ➔ **A/B/M de "
        "puntos de venta**.\n"
        "3. Dá de alta (o editá) el punto de venta con el sistema **Web Services** (factura electrónica).\n"
        "4. Revisá que el número coincida con el campo **Pto. Venta** de Vendrix.\n"
        "5. Si vas a facturar en serio, confirmá que esté activo **Entorno de Producción**.\n\n"
        "💡 *Mientras lo resolvés, en el diálogo del error podés tocar **Guardar como Comprobante X** para no frenar la "
        "venta.*");
}

// Its rule needs a label word and a second one such as imprimir or pdf. "etiquetas" alone
// therefore goes to productTags(), while "imprimir etiquetas" scores 2 here against 1 there.
QString printLabels()
{
    return QStringLiteral(
        "### 🏷️ ¿Cómo imprimir etiquetas de productos?\n\n"
        "1. Entrá a **Inventario** y buscá el producto.\n"
        "2. En su fila tocá el botón de **Etiquetas**.\n"
        "3. Elegí la **cantidad** de etiquetas que querés imprimir.\n"
        "4. Elegí el formato: **Code128** (código de barras) o **QR**.\n"
        "5. Tocá **Generar PDF**: se abre el diálogo de impresión del sistema para mandarlo a tu impresora o "
        "etiquetadora.\n\n"
        "💡 *Las etiquetas llevan el nombre y el precio actual: si cambiás precios, volvé a imprimir las de "
        "góndola.*");
}

// "agregar etiqueta producto" scores 3 here and 2 for newProduct(). The phrase quoted in the tip
// must go on matching the printLabels() rule, or the hint leads back here.
QString productTags()
{
    return QStringLiteral(
        "### 🏷️ ¿Cómo agregar etiquetas (tags) a un producto?\n\n"
        "1. Abrí el producto desde **Inventario** (o creá uno nuevo).\n"
        "2. Bajá hasta la sección **Etiquetas / Tags**.\n"
        "3. Escribí la etiqueta (por ejemplo *Oferta*, *Nuevo* o *Destacado*) y tocá **Añadir Etiqueta**.\n"
        "4. Repetí para agregar todas las que necesites y guardá el producto.\n\n"
        "Las etiquetas te sirven para **clasificar y filtrar** el catálogo y viajan a tu tienda web.\n\n"
        "💡 *Si lo que buscás es imprimir etiquetas con código de barras, preguntá \"cómo imprimir etiquetas\".*");
}

// The expected cash follows the sum in the text: a fund of 10000, cash sales of 50000 and debt
// payments of 5000, less 8000 of withdrawals, gives 57000. A count of 56500 is then a faltante of
// 500.
QString closeCash()
{
    return QStringLiteral(
        "### 🪙 ¿Cómo cerrar la Caja Diaria?\n\n"
        "1. Entrá a **Caja Diaria**: vas a ver el arqueo del turno con el efectivo esperado.\n"
        "2. Contá el dinero de la gaveta.\n"
        "3. En **CIERRE DE CAJA** cargá el importe en **Dinero Real Contado en Gaveta**.\n"
        "4. Tocá **CERRAR CAJA Y CALCULAR DIFERENCIA**.\n"
        "5. Vendrix te muestra la diferencia: **sobrante** si hay más de lo esperado, **faltante** si hay menos.\n\n"
        "El esperado suma el fondo inicial, las ventas en efectivo y los cobros de deuda, y resta los retiros y "
        "gastos.\n\n"
        "💡 *Registrá cada retiro o gasto en el momento: así el arqueo da justo al cierre.*");
}

// The opening fund of step 2 is the first term of the closing sum in closeCash(), so the two texts
// must describe it alike. "abrir la caja" loses its article and scores 2.
QString openCash()
{
    return QStringLiteral(
        "### 🪙 ¿Cómo abrir la Caja Diaria?\n\n"
        "1. Entrá a **Caja Diaria**.\n"
        "2. En **Apertura de Caja** cargá el **fondo inicial**: el efectivo con el que arranca la gaveta (el cambio).\n"
        "3. Tocá **ABRIR CAJA Y COMENZAR TURNO**.\n"
        "4. Desde ese momento las ventas en efectivo y los cobros se suman al turno.\n\n"
        "Sin una caja abierta el Punto de Venta no registra cobros en efectivo del turno.\n\n"
        "💡 *Contá el cambio antes de abrir: el fondo inicial es la base del arqueo del cierre.*");
}

// The six types listed here are also named in helpPrompt(), so a new kind of promotion has to be
// added to both. Digits survive normalization, which lets "3x2" serve as a keyword; alone it
// scores 1, which is enough.
QString promotions()
{
    return QStringLiteral(
        "### ⚡ ¿Cómo aplicar descuentos y promociones?\n\n"
        "**Descuento puntual:** en el **Punto de Venta**, tocá la línea del carrito o el total y aplicá un recargo o "
        "descuento en porcentaje o en pesos.\n\n"
        "**Promociones automáticas:** entrá a **Promociones** ➔ **Nueva promoción** y elegí el tipo:\n"
        "1. **N lleva M** (2x1, 3x2).\n"
        "2. **% por volumen** (a partir de cierta cantidad).\n"
        "3. **Precio fijo por cantidad**.\n"
        "4. **Bonificación** de un producto gratis.\n"
        "5. **Descuento en la 2da unidad**.\n"
        "6. **Combos** de varios productos.\n\n"
        "Las promociones activas se aplican solas al cobrar y se ven en el panel de promociones del POS.\n\n"
        "💡 *Usá el interruptor de la lista para pausar una promoción sin borrarla.*");
}

// The rule looks for set phrases. "imprimir un ticket" matches because "un" is dropped, and scores
// 2 with the optional "ticket"; another word between the two that is not dropped breaks the
// phrase.
QString ticketPrinting()
{
    return QStringLiteral(
        "### 🖨️ ¿Cómo configuro la impresión de tickets?\n\n"
        "1. Entrá a **Ajustes ➔ Impresión**.\n"
        "2. Elegí el tamaño de papel: **58 mm** o **80 mm** (térmicas), **A4** o **Carta**.\n"
        "3. Escribí el **pie del ticket** (por ejemplo \"¡Gracias por su compra!\").\n"
        "4. Activá **Imprimir al finalizar la venta** si querés que salga solo.\n"
        "5. Para cambiar el diseño (logo, datos, orden) usá el **Editor Avanzado de Plantillas**.\n"
        "6. Tocá **Guardar Cambios**.\n\n"
        "💡 *Hacé una venta de prueba para revisar márgenes y tamaño antes de abrir el local.*");
}

// "arca" alone scores 1 here, while both rejection rules return -1. The code in the tip takes a
// user who types it on to arcaRejection().
QString arcaSetup()
{
    return QStringLiteral(
        "### 🧾 ¿Cómo configurar Facturación Electrónica ARCA (AFIP)?\n\n"
        "1. Entrá a **Ajustes ➔ Fiscal (ARCA)** y activá la facturación electrónica.\n"
        "2. Cargá el **CUIT**, la **condición frente al IVA** (monotributo, responsable inscripto) e **Ingresos "
        "Brutos**.\n"
        "3. Indicá el **punto de venta** habilitado para Web Services en ARCA.\n"
        "4. Usá el asistente para generar y vincular tus certificados **.crt** y **.key**.\n"
        "5. Probá primero en **Homologación**; cuando todo funcione activá **Entorno de Producción**.\n"
        "6. Guardá: desde el POS vas a emitir Facturas A, B, C o M con **CAE** y **código QR**.\n\n"
        "💡 *Si ARCA rechaza con el código 10005, el punto de venta no está dado de alta para Web Services.*");
}

// The keyword "factura" also sits inside "facturacion", but "configurar facturacion arca" gets 1
// here and 2 for arcaSetup(). In the text, stock changes at the confirmation of step 5, not when
// the items are passed on in step 4.
QString purchaseScanner()
{
    return QStringLiteral(
        "### 🚚 ¿Cómo cargar compras con el Escáner de Facturas?\n\n"
        "1. Entrá a **Proveedores** y elegí el proveedor (o creá uno).\n"
        "2. Tocá **Escanear Factura / Remito** y elegí una foto o un PDF del comprobante.\n"
        "3. El lector extrae los ítems: con el **OCR local** funciona sin internet, y con una clave de **IA Gemini** "
        "lee mejor fotos con sombras o de baja calidad.\n"
        "4. Revisá cantidades y costos y tocá **PASAR ÍTEMS A LA COMPRA**.\n"
        "5. Confirmá con **ASENTAR INGRESO Y SUMAR STOCK**: se suma el stock, se actualizan los costos y, si es a "
        "crédito, la deuda con el proveedor.\n\n"
        "💡 *Una foto derecha y con buena luz mejora mucho la lectura.*");
}

// Selling and collecting are separate numbered lists; the bold line between them lets the numbers
// start again at 1. "cobrar deuda cliente" scores 3 here and 1 for clients().
QString currentAccount()
{
    return QStringLiteral(
        "### 👥 ¿Cómo vender y cobrar en Cuenta Corriente (Fiado)?\n\n"
        "**Vender fiado:**\n"
        "1. En el **Punto de Venta** asigná el cliente a la venta.\n"
        "2. Al cobrar elegí el medio de pago **Cta. Corriente / Fiado**.\n"
        "3. El importe se suma al saldo deudor del cliente.\n\n"
        "**Cobrar la deuda:**\n"
        "1. Entrá a **Clientes** y abrí el perfil del cliente.\n"
        "2. Tocá **Cobrar Deuda**, cargá el importe y el medio de pago.\n"
        "3. El cobro en efectivo entra en la caja del turno.\n\n"
        "💡 *En el perfil del cliente ves el historial de compras y pagos de su cuenta corriente.*");
}

// "cheque rechazado" comes here with a score of 1, because the ARCA rejection rule also asks for
// an ARCA word.
QString cheques()
{
    return QStringLiteral(
        "### 📑 ¿Cómo gestionar Cheques?\n\n"
        "1. Entrá a **Seguimientos ➔ Control de Cheques**.\n"
        "2. Tocá **Nuevo cheque** y cargá si es **propio o de terceros**, banco, número, librador, importe y fecha de "
        "cobro.\n"
        "3. Seguí su estado: en cartera, **depositado**, cobrado, endosado o rechazado.\n"
        "4. Vendrix calcula el impuesto a los débitos y créditos bancarios de la **Ley 25.413** y las retenciones "
        "que correspondan.\n\n"
        "También podés recibir cheques como medio de pago en el **Punto de Venta**.\n\n"
        "💡 *Revisá la cartera por fecha de cobro para no dejar vencer ningún cheque.*");
}

// Words of one group count once: "comision tarjeta liquidacion" has two required words but scores
// 2, one for the group and one for the optional word. In step 4, 10000 less a 3 % commission would
// leave 9700.
QString cards()
{
    return QStringLiteral(
        "### 💳 ¿Cómo controlar pagos con Tarjeta y Comisiones?\n\n"
        "1. Cada venta cobrada con **débito o crédito** genera un cupón de posnet.\n"
        "2. Entrá a **Seguimientos ➔ Liquidación de Tarjetas**.\n"
        "3. Configurá la **comisión** de cada tarjeta (Visa, Mastercard, Cabal…) y el plazo de acreditación.\n"
        "4. Vendrix calcula el **Monto Neto Real** que te llega después de comisiones.\n"
        "5. Cuando el banco acredita, marcá los cupones como **acreditados** y controlá la diferencia con la "
        "liquidación.\n\n"
        "💡 *Comparar el neto esperado con la liquidación del banco te ayuda a detectar cobros de más.*");
}

// A shop word and a catalogue word are both needed. The 30 seconds are repeated in wooLimits() and
// the rule that local stock wins in wooResync(), so these texts have to change together.
QString wooDifferences()
{
    return QStringLiteral(
        "### 🌐 ¿Qué pasa si el catálogo del POS y el de WooCommerce tienen productos distintos?\n\n"
        "1. Vendrix **envía** sus productos a WooCommerce cada 30 segundos y cada vez que guardás uno.\n"
        "2. Los productos se emparejan por **ID** o, si no lo tienen, por **SKU**: un producto del POS sin pareja se "
        "crea en la tienda.\n"
        "3. Los productos que solo existen en WooCommerce **no se borran** ni se traen solos.\n"
        "4. En el stock, **el del POS siempre gana**: la tienda se ajusta al local.\n\n"
        "💡 *Cargá el mismo SKU en ambos lados para que los productos existentes se emparejen en vez de "
        "duplicarse.*");
}

// Its rule asks for "sincroniz" and a word of change or interruption, but no shop name. If
// "woocommerce" is named it counts twice, as "woo" is inside it: "corte sincronizacion
// woocommerce" scores 4 here and 2 for wooDifferences().
QString wooResync()
{
    return QStringLiteral(
        "### 🔄 Corté la sincronización, hice cambios y volví a sincronizar: ¿qué pasa?\n\n"
        "1. Mientras la sincronización está apagada, los cambios quedan solo en Vendrix.\n"
        "2. Al **reanudarla**, Vendrix vuelve a enviar los productos que cambiaron: precios, stock y datos.\n"
        "3. Si editaste un producto en WooCommerce mientras tanto, el envío del POS **lo pisa** con los datos "
        "locales.\n"
        "4. El stock se reconcilia con el del POS, que siempre gana.\n\n"
        "💡 *Hacé los cambios de precios y stock en Vendrix: así nunca se pierden al volver a sincronizar.*");
}

// Uses bullets because these are facts, not steps in order. "borrar productos woocommerce" scores
// 3 here and 2 for wooDifferences(). The rule's keyword "100" mirrors the 100 products in the
// text, so a new limit changes both.
QString wooLimits()
{
    return QStringLiteral(
        "### ⚠️ Límites y casos especiales de la sincronización con WooCommerce\n\n"
        "- **Borrados:** eliminar productos en masa en Vendrix **nunca** borra productos de la tienda; borralos "
        "también en WooCommerce si hace falta.\n"
        "- **Reconciliación automática de stock:** cada 30 segundos cubre los **primeros 100 productos**.\n"
        "- **Variantes:** quedan fuera de la reconciliación automática; revisá su stock en la tienda.\n"
        "- **Papelera:** un producto en la papelera de WordPress no recibe actualizaciones.\n"
        "- Si **desactivás** la sincronización, nada viaja hasta que la vuelvas a activar.\n\n"
        "💡 *Para catálogos grandes, guardá los productos que más se venden primero: se sincronizan al "
        "instante.*");
}

// The only answer whose rule has a minimum of 2: "producto" alone scores 1 and is turned down,
// while "crear producto" scores 2 and passes.
QString newProduct()
{
    return QStringLiteral(
        "### 📦 ¿Cómo crear un producto nuevo?\n\n"
        "**Alta rápida:** en el **Punto de Venta**, el botón de producto nuevo junto al buscador te deja cargarlo sin "
        "salir de la venta.\n\n"
        "**Alta completa:**\n"
        "1. Entrá a **Inventario** y tocá **Nuevo producto**.\n"
        "2. Escribí el **nombre** (obligatorio) y el **precio de venta** (obligatorio); el costo es opcional.\n"
        "3. Cargá el **código de barras** o SKU, la categoría, la marca y el stock.\n"
        "4. Agregá la **foto principal** y, si querés, variantes.\n"
        "5. Con **Generar con IA** podés escribir las descripciones.\n"
        "6. Tocá **Guardar**: queda disponible al instante en el POS y en tu tienda web.\n\n"
        "💡 *Cargá el stock mínimo para recibir alertas antes de quedarte sin mercadería.*");
}

// A verb such as importar or subir and a file word are both required, so "importar productos
// excel" scores 3 and "excel" by itself does not lead here.
QString csvImport()
{
    return QStringLiteral(
        "### 📄 ¿Cómo importar / migrar productos desde un CSV (Excel)?\n\n"
        "1. Entrá a **Inventario** y tocá **Importar CSV**.\n"
        "2. Si empezás de cero, descargá la **plantilla** y completala en Excel.\n"
        "3. Guardá la planilla como **CSV** y elegila.\n"
        "4. **Mapeá las columnas**: indicá qué columna es el nombre, el precio, el código, el stock, etc.\n"
        "5. Revisá la vista previa: los productos con el mismo código se **actualizan** y los nuevos se **crean**.\n"
        "6. Confirmá la importación.\n\n"
        "💡 *Revisá que los precios no tengan símbolos ni separadores de miles raros antes de importar.*");
}

// "eliminar varios clientes" scores 3 here and 1 for clients(). The tip about the WooCommerce shop
// repeats the first point of wooLimits(), and the two must agree.
QString bulkDelete()
{
    return QStringLiteral(
        "### 🗑️ ¿Cómo eliminar varios registros a la vez (en masa)?\n\n"
        "1. Entrá a la lista que quieras limpiar: **Inventario**, **Clientes** o **Proveedores**.\n"
        "2. Activá la **selección múltiple** y marcá los registros (o **seleccionar todos**).\n"
        "3. Tocá **Eliminar en masa** y confirmá.\n\n"
        "Los registros con movimientos quedan en el historial de ventas y compras.\n\n"
        "💡 *Eliminar productos en masa no borra los productos de tu tienda WooCommerce: eso se hace en la "
        "tienda.*");
}

// Picks up broad words such as stock, precio or costo; "stock minimo" scores 2. Step 5 sends bulk
// edits through CSV, whose import csvImport() explains.
QString inventory()
{
    return QStringLiteral(
        "### 📦 ¿Cómo gestionar Inventario y Precios?\n\n"
        "1. En **Inventario** buscás productos por nombre, código o SKU y ves su stock.\n"
        "2. Abrí un producto para cambiar **precio de venta**, **costo** y ver el **margen**.\n"
        "3. Ajustá el stock con un movimiento de **ajuste de stock** (queda registrado el motivo).\n"
        "4. Cargá el **stock mínimo**: los productos por debajo aparecen en las **alertas**.\n"
        "5. Para cambios **masivos** de precios o stock, exportá el catálogo a **CSV**, editalo y volvé a "
        "importarlo.\n\n"
        "💡 *Las compras asentadas desde Proveedores suman stock y actualizan costos solas.*");
}

// "cliente" alone scores 1, so a rule with two hits takes the question away; "cliente mayorista"
// scores 2 here.
QString clients()
{
    return QStringLiteral(
        "### 👥 ¿Cómo gestionar clientes?\n\n"
        "1. Entrá a **Clientes** y tocá **Nuevo cliente**.\n"
        "2. Cargá nombre, **DNI/CUIT**, teléfono, dirección y condición frente al IVA.\n"
        "3. Si vende por mayor, marcá la lista de **precios mayoristas**.\n"
        "4. Desde su **perfil** ves el saldo, la cuenta corriente y el historial de compras.\n"
        "5. En el **Punto de Venta** lo asignás a la venta, o lo creás al vuelo con el ícono de la persona \"+\".\n\n"
        "💡 *Buscá clientes por nombre o DNI/CUIT; también funciona el código de barras de la credencial.*");
}

// The one text that depends on a setting. As helpRules() keeps the string from its first call, the
// domain must be set before the first question; a later change is not shown.
QString webStore()
{
    // The domain completes the sample address after "milocal." through %1, and an empty setting
    // gives a sample domain. arg() fills numbered markers, so the text must not gain another
    // percent sign directly followed by a digit.
    const QString domain = InstallationSettings::instance().storeBuilderBaseDomain;
    return QStringLiteral(
               "### 🌐 ¿Cómo crear mi tienda web?\n\n"
               "1. Entrá a **Mi Tienda** y tocá **Crear tienda**.\n"
               "2. Elegí el nombre y el **subdominio** (por ejemplo *milocal.%1*) y una **plantilla**.\n"
               "3. La tienda queda vinculada a Vendrix: el catálogo, las fotos y el stock se sincronizan solos.\n"
               "4. Con **Subir catálogo** lo enviás cuando quieras, sin esperar.\n"
               "5. Abrí el **editor** visual para cambiar colores, textos y páginas, y **publicá** la tienda.\n"
               "6. Los **pedidos** de la web entran como ventas del POS.\n\n"
               "💡 *La tarjeta de estado de Mi Tienda te muestra si la tienda está activa y publicada.*")
        .arg(domain.isEmpty() ? QStringLiteral("tutienda.com") : domain);
}

// "publicar meli" scores 2. The rule's keyword "ml" also matches inside a longer word that
// contains those two letters.
QString mercadoLibre()
{
    return QStringLiteral(
        "### 🛍️ ¿Cómo vender en Mercado Libre?\n\n"
        "1. Entrá a **Mercado Libre** y tocá **Vincular cuenta**: se abre el navegador, autorizás y la cuenta queda "
        "conectada.\n"
        "2. Con **Publicar** elegís un producto de tu catálogo, revisás precio, stock, categoría y envío, y sale el "
        "anuncio.\n"
        "3. En **Ventas** traés las órdenes para registrarlas como ventas del POS y bajás los envíos y etiquetas.\n\n"
        "**Regla de oro:** el precio y el stock **locales siempre ganan**; cada venta y cada cambio en Vendrix se "
        "envía a tus publicaciones.\n\n"
        "💡 *Respondé las preguntas de los compradores desde la pestaña de preguntas para vender más rápido.*");
}

// The keyword "estadistic" is a stem that covers singular and plural. "exportar informe excel"
// scores 3 here, while the csvImport() rule gives -1 because it finds no importing verb.
QString statistics()
{
    return QStringLiteral(
        "### 📊 ¿Cómo ver estadísticas y rentabilidad?\n\n"
        "1. Entrá a **Estadísticas**.\n"
        "2. Elegí el **período**: hoy, semana, mes, año o un rango de fechas.\n"
        "3. Mirá las métricas: ventas, costo, **rentabilidad** y margen.\n"
        "4. Revisá los **rankings** de productos más vendidos y de **vendedores**.\n"
        "5. Tocá **Exportar** para bajar el informe en **CSV** y abrirlo en **Excel**, o imprimilo en PDF.\n\n"
        "💡 *Compará el mismo período de meses distintos para ver cómo evoluciona tu negocio.*");
}

} // namespace HelpAnswers
