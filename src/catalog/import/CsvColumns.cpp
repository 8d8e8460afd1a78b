/*
 * Works out which CSV column feeds which product field, and supplies the headers and sample row of
 * the template. detectCsvColumns folds each cell of the first row with normalizeCsvHeader and
 * looks it up among the synonyms. csvColumnFor then answers for one field, from the detected
 * headers or, when no name header was found, from the position in csvTargetFields. Synonyms, field
 * order and template headers therefore have to change together.
 */
#include "CsvColumns.h"

#include <QHash>

namespace {

// The keys are the names in csvTargetFields. A synonym must be written as normalizeCsvHeader
// leaves it, in lower case without accents or punctuation, or it can never match. Keep each one
// under a single field, because the search stops at the first field that fits.
const QHash<QString, QStringList> &csvHeaderSynonyms()
{
    static const QHash<QString, QStringList> synonyms = {
        {QStringLiteral("name"), {QStringLiteral("nombre"), QStringLiteral("producto"), QStringLiteral("articulo"),
                                  QStringLiteral("name"), QStringLiteral("product"), QStringLiteral("descripcion")}},
        {QStringLiteral("price"), {QStringLiteral("precio venta"), QStringLiteral("precio de venta"),
                                   QStringLiteral("precio"), QStringLiteral("pvp"), QStringLiteral("price"),
                                   QStringLiteral("venta")}},
        {QStringLiteral("cost"), {QStringLiteral("precio costo"), QStringLiteral("precio de costo"),
                                  QStringLiteral("costo"), QStringLiteral("cost price"), QStringLiteral("costprice"),
                                  QStringLiteral("cost")}},
        {QStringLiteral("stock"), {QStringLiteral("stock"), QStringLiteral("cantidad"), QStringLiteral("existencias"),
                                   QStringLiteral("quantity"), QStringLiteral("unidades")}},
        {QStringLiteral("minStock"), {QStringLiteral("stock minimo"), QStringLiteral("minimo stock"),
                                      QStringLiteral("min stock"), QStringLiteral("stockminimo"),
                                      QStringLiteral("minimo")}},
        {QStringLiteral("sku"), {QStringLiteral("sku"), QStringLiteral("codigo"), QStringLiteral("codigo de barras"),
                                 QStringLiteral("barcode"), QStringLiteral("ean")}},
        {QStringLiteral("category"), {QStringLiteral("categoria"), QStringLiteral("categorias"),
                                      QStringLiteral("category"), QStringLiteral("categories")}},
        {QStringLiteral("brand"), {QStringLiteral("marca"), QStringLiteral("brand")}},
        {QStringLiteral("supplier"), {QStringLiteral("proveedor"), QStringLiteral("supplier")}},
        {QStringLiteral("unit"), {QStringLiteral("unidad"), QStringLiteral("unidad medida"),
                                  QStringLiteral("unidad de medida"), QStringLiteral("unit")}},
    };
    return synonyms;
}

// Knows lower case only, so the text has to be lowered first. A letter not listed here, such as
// "ç", passes unchanged and normalizeCsvHeader then turns it into a space.
QChar foldSpanishLetter(QChar c)
{
    switch (c.unicode()) {
    case u'á': return u'a';
    case u'é': return u'e';
    case u'í': return u'i';
    case u'ó': return u'o';
    case u'ú':
    case u'ü': return u'u';
    case u'ñ': return u'n';
    default: return c;
    }
}

} // namespace

// The order is part of the contract: it gives the column numbers for a file without a name header
// and decides which field is tried first.
const QStringList &csvTargetFields()
{
    static const QStringList fields = {
        QStringLiteral("name"), QStringLiteral("price"), QStringLiteral("cost"), QStringLiteral("stock"),
        QStringLiteral("minStock"), QStringLiteral("sku"), QStringLiteral("category"), QStringLiteral("brand"),
        QStringLiteral("supplier"), QStringLiteral("unit"),
    };
    return fields;
}

QString csvFieldLabel(const QString &key)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("name"), QStringLiteral("Nombre")},
        {QStringLiteral("price"), QStringLiteral("Precio de venta")},
        {QStringLiteral("cost"), QStringLiteral("Precio de costo")},
        {QStringLiteral("stock"), QStringLiteral("Stock")},
        {QStringLiteral("minStock"), QStringLiteral("Stock mínimo")},
        {QStringLiteral("sku"), QStringLiteral("SKU / Código de barras")},
        {QStringLiteral("category"), QStringLiteral("Categoría")},
        {QStringLiteral("brand"), QStringLiteral("Marca")},
        {QStringLiteral("supplier"), QStringLiteral("Proveedor")},
        {QStringLiteral("unit"), QStringLiteral("Unidad de medida")},
    };
    // An unknown key serves as its own label.
    return labels.value(key, key);
}

QString normalizeCsvHeader(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text.trimmed().toLower()) {
        // A byte order mark is dropped without leaving a space, so it cannot split a word.
        if (c == QChar(0xFEFF))
            continue;
        c = foldSpanishLetter(c);
        // Anything else becomes a space, and simplified merges the runs and trims the ends:
        // "Código_de-Barras" gives "codigo de barras" and "Precio ($)" gives "precio".
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ';
        folded.append(kept ? c : QChar(u' '));
    }
    return folded.simplified();
}

CsvColumnMapping detectCsvColumns(const CsvRows &rows)
{
    CsvColumnMapping mapping;
    if (rows.isEmpty())
        return mapping;
    mapping.headers = rows.first();
    for (int column = 0; column < mapping.headers.size(); ++column) {
        const QString key = normalizeCsvHeader(mapping.headers[column]);
        if (key.isEmpty())
            continue;
        for (const QString &field : csvTargetFields()) {
            // The whole folded header must equal a synonym, so "stock minimo" is not taken for
            // "stock". The first column wins a field: with "Precio" and "PVP" the price stays at
            // column 0 and the second column is left unmapped.
            if (!mapping.columns.contains(field) && csvHeaderSynonyms().value(field).contains(key)) {
                mapping.columns.insert(field, column);
                break;
            }
        }
    }
    // The name column alone decides whether the first row counts as headers. With just "Precio"
    // and "Stock" the flag stays false, and csvColumnFor goes by position despite the two matches.
    mapping.hasHeaders = mapping.columns.contains(QStringLiteral("name"));
    if (mapping.hasHeaders) {
        // Checked only with headers, since without them the position stands in for the names.
        for (const QString &required : {QStringLiteral("name"), QStringLiteral("price")}) {
            if (!mapping.columns.contains(required))
                mapping.missingRequired.append(required);
        }
    }
    mapping.dataRows = int(rows.size()) - 1;
    return mapping;
}

std::optional<int> csvColumnFor(const CsvColumnMapping &mapping, const QString &key)
{
    if (mapping.hasHeaders) {
        // With headers a field that was not found has no column; its usual position is not used as
        // a guess.
        const auto found = mapping.columns.constFind(key);
        return found == mapping.columns.constEnd() ? std::nullopt : std::optional<int>(*found);
    }
    // Without headers "sku" is column 5, being sixth in csvTargetFields. The number is not
    // compared with the length of any row, so a short row has to be handled where the column is
    // read.
    const qsizetype position = csvTargetFields().indexOf(key);
    return position < 0 ? std::nullopt : std::optional<int>(int(position));
}

const QStringList &csvFileHeaders()
{
    // Each text folds to a synonym of the field at the same place in csvTargetFields, "Stock
    // Minimo" to "stock minimo" for minStock. A file with these headers is thus recognised by
    // detectCsvColumns; a reworded header needs its synonym as well.
    static const QStringList headers = {
        QStringLiteral("Nombre"), QStringLiteral("Precio Venta"), QStringLiteral("Precio Costo"),
        QStringLiteral("Stock"), QStringLiteral("Stock Minimo"), QStringLiteral("SKU"),
        QStringLiteral("Categoria"), QStringLiteral("Marca"), QStringLiteral("Proveedor"),
        QStringLiteral("Unidad Medida"),
    };
    return headers;
}

QString csvTemplateText()
{
    // The sample values follow the order of csvFileHeaders, one for each header.
    const CsvRows rows = {
        csvFileHeaders(),
        {QStringLiteral("Ejemplo Producto"), QStringLiteral("100"), QStringLiteral("60"), QStringLiteral("10"),
         QStringLiteral("2"), QStringLiteral("EJEMPLO-001"), QStringLiteral("General"), QStringLiteral("Mi Marca"),
         QStringLiteral("Mi Proveedor"), QStringLiteral("Unidad")},
    };
    return csvText(rows, {u';', ByteOrderMark::with});
}
