/*
 * Finds the prepared answer for a typed question by keyword scoring. The question is lowercased,
 * stripped of accents, punctuation and stop words, and compared with each rule of one static list;
 * the highest score wins. Keywords lose their stop words through the same normalizeHelpText(), so
 * both sides must keep using it or phrases stop matching. When no rule qualifies the result is
 * empty, and the caller can turn to the topic text and the suggestions kept here.
 */
#include "HelpRules.h"

#include "HelpAnswers.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Dropped from questions and keywords alike. Adding a word changes each phrase that contains it,
// and a keyword made only of stop words becomes empty, which contains() finds in any question.
const QSet<QString> &helpStopWords()
{
    static const QSet<QString> words{
        "el",  "la",   "los",    "las",   "unos", "unas", "un",  "una",  "de",    "del",   "al",  "a",    "en",
        "con", "por",  "para",   "que",   "se",   "su",   "sus", "mi",   "mis",   "tu",    "tus", "y",    "o",
        "cual", "cuales", "como", "cómo", "hola", "porfa", "favor", "buenas", "buen", "dia", "dias"};
    return words;
}

QStringList words(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *word : list)
        result.append(QString::fromUtf8(word));
    return result;
}

} // namespace

// Expects lowercase text: whatever is not a-z, 0-9 or white space turns into a space, capitals
// included. "cerrar la caja" becomes "cerrar caja", which lets a two-word keyword match across the
// article.
QString normalizeHelpText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c.isSpace();
        // A space, not nothing, replaces a dropped character, so "crt/key" stays two words.
        kept.append(allowed ? c : QLatin1Char(' '));
    }
    QStringList result;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString &word : kept.split(space, Qt::SkipEmptyParts)) {
        if (!helpStopWords().contains(word))
            result.append(word);
    }
    return result.join(QLatin1Char(' '));
}

// Gives the fully normalized form, not just unaccented text. Lowercasing comes first because the
// table holds only lowercase letters, and folding comes before normalizeHelpText(), which would
// cut "facturación" into "facturaci n".
QString foldAccents(const QString &text)
{
    static const QList<std::pair<QString, QChar>> folds{
        {QStringLiteral("áàäâ"), QLatin1Char('a')}, {QStringLiteral("éèëê"), QLatin1Char('e')},
        {QStringLiteral("íìïî"), QLatin1Char('i')}, {QStringLiteral("óòöô"), QLatin1Char('o')},
        {QStringLiteral("úùüû"), QLatin1Char('u')}, {QStringLiteral("ñ"), QLatin1Char('n')},
        {QStringLiteral("ç"), QLatin1Char('c')}};
    QString folded = text.toLower();
    for (QChar &c : folded) {
        for (const auto &[from, to] : folds) {
            if (from.contains(c))
                c = to;
        }
    }
    return normalizeHelpText(folded);
}

// Returns -1 when a required group has no hit, otherwise one point per group plus one per optional
// keyword found. "imprimir etiquetas productos" meets both groups of the label-printing rule and
// its optional "producto", which makes 3.
int scoreHelpRule(const HelpRule &rule, const QString &normalizedQuestion)
{
    // Keywords match as substrings, so "sincroniz" covers "sincronizar" and "sincronizacion", and
    // a very short keyword can hit inside a longer word.
    const auto found = [&](const QString &keyword) { return normalizedQuestion.contains(normalizeHelpText(keyword)); };
    for (const QStringList &group : rule.requiredGroups) {
        // An empty group also fails here, since none_of is true for an empty range.
        if (std::none_of(group.begin(), group.end(), found))
            return -1;
    }
    // Where "producto" and "productos" are both listed, a plural question earns 2 points from
    // them.
    return int(rule.requiredGroups.size() + std::count_if(rule.optionalKeywords.begin(), rule.optionalKeywords.end(), found));
}

std::optional<QString> matchHelpRule(const QString &question)
{
    const QString normalized = foldAccents(question);
    // Reached by an empty question or one of stop words alone, such as "¿Cómo?".
    if (normalized.isEmpty())
        return std::nullopt;
    // Starting at 0 means that a winner needs at least one point, whatever its minimumScore.
    int best = 0;
    const HelpRule *taken = nullptr;
    for (const HelpRule &rule : helpRules()) {
        const int score = scoreHelpRule(rule, normalized);
        // The strict comparison keeps the earlier rule on a tie. "importar productos csv" scores 3
        // for the CSV import rule and 3 for the inventory rule further down, and the import answer
        // is given.
        if (score >= rule.minimumScore && score > best) {
            best = score;
            // The pointer stays valid because the rules live in a static list.
            taken = &rule;
        }
    }
    return taken ? std::optional<QString>(taken->answer) : std::nullopt;
}

// Each suggestion, asked as it stands, reaches a rule: the winning scores are 3, 2, 1, 2 and 4 in
// this order. Check that again after changing a text or a keyword.
const QStringList &helpFallbackSuggestions()
{
    static const QStringList suggestions = words(
        {"¿Cómo imprimir etiquetas de los productos?", "¿Cómo cerrar la caja?", "¿Cómo aplicar descuentos y promociones?",
         "¿Cómo configurar facturación ARCA?", "¿Qué pasa si el catálogo del POS y WooCommerce tienen productos distintos?"});
    return suggestions;
}

QString helpFallbackAnswer(const QString &question)
{
    // The question is shown as typed, not in its normalized form. The empty strings become blank
    // lines, which set the Markdown list apart from the paragraphs.
    const QStringList lines{
        QStringLiteral("### 🤖 Asistente Virtual Vendrix"),
        QString(),
        QStringLiteral("No encontré un tema exacto para **\"") + question +
            QStringLiteral("\"**. Probá con una de estas opciones:"),
        QString(),
        QStringLiteral("- **🪙 Caja Diaria:** abrir caja, cerrar turno, arqueo y diferencias."),
        QStringLiteral("- **🛒 Punto de Venta:** cobros, descuentos y tickets."),
        QStringLiteral("- **🏷️ Etiquetas:** imprimir códigos de barras / QR o etiquetar productos."),
        QStringLiteral("- **⚡ Promociones:** 3x2, combos y bonificaciones automáticas."),
        QStringLiteral("- **🚚 Compras:** cargar facturas con el lector inteligente."),
        QStringLiteral("- **📑 Seguimientos:** cheques, tarjetas y cuentas corrientes."),
        QStringLiteral("- **🧾 Fiscal ARCA:** facturas electrónicas con CAE y QR."),
        QStringLiteral("- **🌐 WooCommerce:** sincronización de catálogo, stock y borrados con tu tienda en WordPress."),
        QString(),
        QStringLiteral("💡 *Escribí la consulta con las palabras que usarías con un compañero, por ejemplo: "
                       "\"cómo imprimir etiquetas de los productos\" o \"cómo cerrar caja con diferencia\".*")};
    return lines.join(QLatin1Char('\n'));
}

// An entry holds the required groups, the optional keywords, the minimum score and the answer, in
// that order. Moving an entry can change which answer a tied question gets. A minimum of 1 is met
// as soon as the groups match; the new-product rule asks for 2, so it also needs an optional
// keyword.
const QList<HelpRule> &helpRules()
{
    // Built on the first call, when the answer functions run; later calls return the same texts.
    static const QList<HelpRule> rules{
        {{words({"10005", "11002", "10004", "10016", "no autorizado a emitir"})},
         words({"arca", "afip", "rechazo", "punto de venta", "web services"}), 1, HelpAnswers::arcaRejection()},
        {{words({"rechazo", "rechazado", "rechaza"}), words({"arca", "afip", "facturacion electronica", "cae"})},
         words({"punto de venta", "factura", "comprobante"}), 1, HelpAnswers::arcaRejection()},
        {{words({"etiqueta", "etiquetas", "etiquetadora", "label", "codigo de barras", "codigo qr", "barcode"}),
          words({"imprimir", "generar", "pdf", "pegar", "papel", "precio"})},
         words({"cantidad", "cantidades", "producto", "gondola", "deposito"}), 1, HelpAnswers::printLabels()},
        {{words({"etiqueta", "etiquetas", "tag", "tags"})},
         words({"agregar", "asignar", "clasificar", "producto", "destacado", "oferta", "nuevo", "filtrar"}), 1,
         HelpAnswers::productTags()},
        {{words({"cerrar caja", "cierre", "arqueo", "diferencia", "contar dinero", "dinero real"})},
         words({"gaveta", "turno", "caja", "faltante", "sobrante"}), 1, HelpAnswers::closeCash()},
        {{words({"abrir caja", "apertura", "fondo inicial", "abrir turno", "fondo"})},
         words({"caja", "turno", "efectivo", "cambio"}), 1, HelpAnswers::openCash()},
        {{words({"descuento", "descuentos", "promocion", "promociones", "2x1", "3x2", "nxm", "combo", "bonificacion",
                 "regalar"})},
         words({"cupon", "automatico", "pos", "volumen", "oferta"}), 1, HelpAnswers::promotions()},
        {{words({"impresora", "papel termico", "formato de ticket", "imprimir ticket", "configurar impresion",
                 "tamaño de ticket", "imprimir comprobante"})},
         words({"ticket", "hoja", "carta", "logo", "caja"}), 1, HelpAnswers::ticketPrinting()},
        {{words({"arca", "afip", "cae", "facturacion electronica", "factura electronica", "fiscal"})},
         words({"configurar", "certificado", "punto de venta", "monotributo", "iva", "qr", "ambiente", "produccion",
                "comprobante"}),
         1, HelpAnswers::arcaSetup()},
        {{words({"escan", "ocr", "remito", "factura", "comprobante", "compra", "compras", "comprar"})},
         words({"proveedor", "cargar", "stock", "costo", "items", "foto", "pdf", "ia", "gemini"}), 1,
         HelpAnswers::purchaseScanner()},
        {{words({"fiado", "cuenta corriente", "cta cte", "deuda", "cobrar deuda", "saldo deudor"})},
         words({"cliente", "cobrar", "vender", "cuota"}), 1, HelpAnswers::currentAccount()},
        {{words({"cheque", "chq", "clearing", "librador"})},
         words({"propio", "tercero", "depositado", "retencion", "ley"}), 1, HelpAnswers::cheques()},
        {{words({"tarjeta", "posnet", "cupon", "debito", "credito", "comision"})},
         words({"liquidacion", "acreditado", "visa", "mastercard", "cabal"}), 1, HelpAnswers::cards()},
        {{words({"woocommerce", "woo", "wordpress"}),
          words({"producto", "productos", "catalogo", "sincroniz", "articulo", "mercaderia"})},
         words({"falta", "faltan", "distintos", "diferentes", "menos", "diferencia", "pos", "web", "stock", "precio"}), 1,
         HelpAnswers::wooDifferences()},
        {{words({"sincroniz"}), words({"cambio", "cambi", "modific", "edite", "vuelvo", "corte", "reanud", "desactive",
                                       "actualice", "otra vez"})},
         words({"woocommerce", "woo", "precio", "precios", "stock", "pos", "web"}), 1, HelpAnswers::wooResync()},
        {{words({"woocommerce", "woo", "wordpress"}),
          words({"borrar", "borro", "borrado", "borrados", "eliminar", "elimino", "variant", "limite", "limita",
                 "masivo", "papelera", "100", "desactive"})},
         words({"productos", "stock", "web", "tienda", "automatico"}), 1, HelpAnswers::wooLimits()},
        {{words({"producto", "productos", "mercaderia", "articulo"})},
         words({"crear", "creo", "nuevo", "alta", "agregar", "cargar", "añadir", "ficha", "guardar", "nombre"}), 2,
         HelpAnswers::newProduct()},
        {{words({"importar", "importacion", "subir", "subida", "cargar", "migrar", "migracion", "pasar", "paso"}),
          words({"csv", "excel", "archivo", "planilla", "columnas", "plantilla", "catalogo"})},
         words({"productos", "inventario", "mapeo", "encabezados", "celdas", "columna", "precio", "duplicados"}), 1,
         HelpAnswers::csvImport()},
        {{words({"eliminar", "borrar", "quitar", "eliminarse"}),
          words({"masivo", "varios", "varias", "múltiples", "multiples", "lote", "seleccion", "seleccionar", "todos",
                 "muchos", "juntos"})},
         words({"productos", "clientes", "proveedores", "inventario", "csv"}), 1, HelpAnswers::bulkDelete()},
        {{words({"inventario", "stock", "precio", "precios", "csv", "existencia", "margen", "costo"})},
         words({"producto", "productos", "masivo", "alerta", "minimo"}), 1, HelpAnswers::inventory()},
        {{words({"cliente", "clientes"})}, words({"alta", "crear", "ficha", "mayorista", "perfil"}), 1,
         HelpAnswers::clients()},
        {{words({"tienda", "subdominio", "sitio", "web", "pagina web"})},
         words({"crear", "publicar", "editor", "plantilla", "pedidos"}), 1, HelpAnswers::webStore()},
        {{words({"mercado libre", "meli", "ml"})}, words({"vincular", "publicar", "anuncio", "envio"}), 1,
         HelpAnswers::mercadoLibre()},
        {{words({"estadistic", "informe", "rentabilidad", "ranking", "grafico"})},
         words({"exportar", "excel", "csv", "vendedores", "periodo"}), 1, HelpAnswers::statistics()},
    };
    return rules;
}
