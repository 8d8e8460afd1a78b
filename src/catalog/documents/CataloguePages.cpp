/*
 * Builds the layout tree of a catalogue: a header band, a title block, the products as grid cards,
 * list rows or table rows, and a page footer. buildCataloguePages creates one shared Pages object,
 * takes the whole body from content() at once, and hands the document callbacks that draw the
 * header and footer later, when page numbers are known. content() splits the products into
 * category groups if asked, and block() picks the layout and makes one node per row or card.
 * Images are looked up by path or URL among those already decoded, so a photo that did not load
 * turns into an empty box and not an error. The row counter is the one piece of state that
 * changes, which is why the methods that make shaded rows are not const.
 */
#include "CataloguePages.h"

#include "data/Money.h"
#include "data/ProductStock.h"
#include "printing/layout/ImageNode.h"
#include "printing/layout/Layout.h"
#include "printing/receipts/ReceiptFonts.h"

#include <QMap>

namespace {

namespace colour {
const QColor indigo900(0x1A, 0x23, 0x7E), indigo800(0x28, 0x35, 0x93), indigo200(0x9F, 0xA8, 0xDA),
    indigo100(0xC5, 0xCA, 0xE9), indigo50(0xE8, 0xEA, 0xF6);
const QColor grey900(0x21, 0x21, 0x21), grey800(0x42, 0x42, 0x42), grey700(0x61, 0x61, 0x61),
    grey600(0x75, 0x75, 0x75), grey500(0x9E, 0x9E, 0x9E), grey400(0xBD, 0xBD, 0xBD),
    grey300(0xE0, 0xE0, 0xE0), grey200(0xEE, 0xEE, 0xEE), grey100(0xF5, 0xF5, 0xF5),
    grey50(0xFA, 0xFA, 0xFA);
const QColor green900(0x1B, 0x5E, 0x20), green50(0xE8, 0xF5, 0xE9), red700(0xD3, 0x2F, 0x2F);
} // namespace colour

using layout::share;
using Child = RowNode::Child;

// Serves both as the value to recognise in a product's category and as the title of the last
// group, so changing the text changes the grouping too.
const QString kUncategorised = QStringLiteral("Sin categoría");

// The designated initialisers must follow the order in which TextStyle declares its members, or
// the code does not compile.
TextStyle style(qreal size, QColor color, bool bold = false, int maxLines = 0,
                Qt::Alignment align = Qt::AlignLeft)
{
    return {.size = size, .bold = bold, .color = color, .align = align, .maxLines = maxLines};
}

// Gives a cell a set width, for the columns that must line up between columnHeader and the rows
// below it.
LayoutNodePtr fixed(LayoutNodePtr node, qreal width)
{
    return layout::box(std::move(node), {.width = width});
}

QString priceText(double amount)
{
    return QLatin1Char('$') + formatFixed(amount, 2);
}

// Checks the list itself besides the hasVariants flag, since variantChips dereferences
// product.variants without a test of its own. Call this first wherever chips are drawn.
bool showsVariants(const Product &product, const CatalogueOptions &options)
{
    return options.showVariants && product.hasVariants && product.variants
           && !product.variants->isEmpty();
}

// Lays the products out; rowCounter runs across groups for the shading of list and table rows.
class Pages
{
public:
    explicit Pages(const CataloguePdfBuilder &builder)
        : m_builder(builder), m_options(m_builder.options)
    {
    }

    // The band; from page 2 on it also tells the filters, or the print date without any.
    LayoutNodePtr header(int page) const;
    LayoutNodePtr titleBlock() const;
    // Meant to be called once for a document: a second call would go on with the row shading where
    // the first one stopped.
    QList<LayoutNodePtr> content();
    LayoutNodePtr footer(int page, int count) const;

private:
    // An empty key and a key whose image did not load both give a null image, so callers need a
    // single isNull() test. When the two cases must look different, as in gridCard, the key has to
    // be tested as well.
    QImage image(const QString &key) const
    {
        return key.isEmpty() ? QImage() : m_builder.images.value(key);
    }
    LayoutNodePtr photoBox(const QString &key, qreal side, qreal radius, QColor background,
                           LayoutNodePtr placeholder = {}) const;
    LayoutNodePtr columnHeader() const;
    // Not const, because listRow and tableRow advance m_rowCounter.
    QList<LayoutNodePtr> block(const QList<Product> &products);
    LayoutNodePtr gridCard(const Product &product) const;
    LayoutNodePtr listRow(const Product &product);
    LayoutNodePtr tableRow(const Product &product);
    LayoutNodePtr variantChips(const Product &product) const;
    LayoutNodePtr sectionHeader(const QString &name, int count) const;
    // The counter is read before it is raised: row 0 is white, row 1 grey, row 2 white. After a
    // group of three rows the next group therefore starts grey. Each call uses up one shade, so a
    // row must call it exactly once.
    QColor nextShade() { return m_rowCounter++ % 2 == 1 ? colour::grey50 : QColor(Qt::white); }

    // Used both to split the cards into rows and to work out the image width, so the two cannot
    // drift apart.
    int gridColumns() const { return m_options.pageFormat == QStringLiteral("a4l") ? 3 : 2; }
    qreal cardImageWidth() const;

    // A copy (its lists and images are shared): the footer draws after the caller's is gone.
    const CataloguePdfBuilder m_builder;
    // Refers to the options inside m_builder, so it has to stay declared after it. A copied Pages
    // would still refer to the options of the object it was copied from; the object is shared by
    // pointer instead.
    const CatalogueOptions &m_options;
    int m_rowCounter = 0;
};

// Left, top, right and bottom in points. An unknown format gets the A4 portrait margins, matching
// the fallback of cataloguePageFormat. The left and right values also enter cardImageWidth.
QMarginsF pageMargins(const QString &format)
{
    if (format == QStringLiteral("a4l"))
        return {20, 8, 20, 12};
    if (format == QStringLiteral("a5"))
        return {16, 8, 16, 12};
    return {24, 10, 24, 14};
}

// The width left for a photo inside one card. The 8 is the gap that block() passes to gridRows,
// and the 16 is the card's left and right padding of 8 each; change them together. On a page 595
// points wide with two columns: 595 - 48 = 547, less one gap is 539, halved is 269.5, and without
// the padding 253.5.
qreal Pages::cardImageWidth() const
{
    const QMarginsF margins = pageMargins(m_options.pageFormat);
    const qreal width = cataloguePageFormat(m_options.pageFormat).width() - margins.left()
                        - margins.right();
    const int columns = gridColumns();
    return (width - 8 * (columns - 1)) / columns - 16;
}

// Called with page 1 for the document's first header and again through the pageHeader callback. It
// reads members without changing them, so it can run any number of times and in any order.
LayoutNodePtr Pages::header(int page) const
{
    QList<Child> band;
    // Without a logo the gap after it is dropped too, so the business name starts at the band's
    // padding.
    if (!m_builder.logo.isNull()) {
        band << layout::box(
            std::make_shared<ImageNode>(m_builder.logo, QSizeF(26, 26)),
            {.padding = QMarginsF(3, 3, 3, 3), .background = Qt::white, .radius = 4})
             << layout::hspace(8);
    }
    band << share(
        layout::column(
            {layout::text(m_options.businessName.toUpper(), style(9.5, Qt::white, true, 1)),
             layout::vspace(1.5),
             layout::text(QStringLiteral("Catálogo de productos"), style(7.5, colour::indigo100))}),
        1);
    // The first page leaves this out because titleBlock already tells the date and the filters
    // there.
    if (page > 1) {
        const QString filters = catalogueFilterText(m_options);
        band << layout::text(filters.isEmpty() ? m_builder.printDate : filters,
                             style(7.5, colour::indigo100));
    }
    return layout::padded(
        layout::box(
            layout::row(band, RowNode::VAlign::Center),
            {.padding = QMarginsF(10, 7, 10, 7), .background = colour::indigo800, .radius = 6}),
        QMarginsF(0, 0, 0, 2));
}

// The product count and the chips sit on the same panel. The subtitle says that filters apply
// whenever catalogueFilterText is not empty, which includes a shown price list name, even if no
// product was filtered out by it.
LayoutNodePtr Pages::titleBlock() const
{
    const QString filters = catalogueFilterText(m_options);
    QList<ColumnNode::Child> text{
        layout::text(QStringLiteral("CATÁLOGO DE PRODUCTOS"), style(16, colour::indigo900, true)),
        layout::vspace(3),
        layout::text(QStringLiteral("Impreso el ") + m_builder.printDate + QStringLiteral("  |  ")
                         + (filters.isEmpty() ? QStringLiteral("Todos los productos")
                                              : QStringLiteral("Filtros aplicados")),
                     style(8.5, colour::grey600)),
    };
    // These three conditions repeat those of catalogueFilterText. They must stay in step, or the
    // subtitle could announce filters while no chip is shown. The chips cannot reuse that text, as
    // they need the parts separately and put "Lista: " before the price list.
    QStringList chips;
    if (m_options.category != QStringLiteral("Todas"))
        chips << m_options.category;
    if (m_options.brand != QStringLiteral("Todas"))
        chips << m_options.brand;
    if (m_options.includePrices && m_options.showListName)
        chips << QStringLiteral("Lista: ") + m_options.priceList;
    // The gap is added together with the chips, so an unfiltered title block has no empty strip
    // below the subtitle.
    if (!chips.isEmpty()) {
        QList<LayoutNodePtr> nodes;
        for (const QString &chip : chips)
            nodes << layout::box(layout::text(chip, style(7.5, colour::indigo800, true)),
                                 {.padding = QMarginsF(6, 2.5, 6, 2.5),
                                  .background = Qt::white,
                                  .border = colour::indigo200,
                                  .borderWidth = 0.7,
                                  .radius = 9});
        text << ColumnNode::Child(layout::vspace(6))
             << ColumnNode::Child(layout::wrap(nodes, 4, 4));
    }
    // Counts the products in the builder, which buildCatalogueDocument has already filtered.
    const LayoutNodePtr count = layout::box(
        layout::column(
            {layout::text(QString::number(m_builder.products.size()), style(15, Qt::white, true)),
             layout::text(QStringLiteral("productos"), style(6.5, colour::indigo100))},
            CrossAlign::Center),
        {.padding = QMarginsF(9, 5, 9, 5), .background = colour::indigo800, .radius = 6});
    return layout::padded(
        layout::box(layout::row({share(layout::column(text), 1), layout::hspace(10), count},
                                RowNode::VAlign::Center),
                    {.padding = QMarginsF(12, 10, 10, 10),
                     .background = colour::indigo50,
                     .border = colour::indigo200,
                     .borderWidth = 0.8,
                     .radius = 8}),
        QMarginsF(0, 10, 0, 8));
}

// Runs after the body is laid out, since it needs the total number of pages. With the footer
// option off it returns a null node, and buildCataloguePages does not install the callback at all.
LayoutNodePtr Pages::footer(int page, int count) const
{
    if (!m_options.footer)
        return {};
    return layout::column(
        {ColumnNode::Child(layout::rule(0.5, 0.5, colour::grey300), CrossAlign::Stretch),
         layout::vspace(5),
         ColumnNode::Child(
             layout::row(
                 {share(layout::text(m_options.businessName + QStringLiteral(" | Impreso el ")
                                         + m_builder.printDate,
                                     style(7.5, colour::grey500)),
                        1),
                  layout::text(QStringLiteral("Página %1 de %2").arg(page).arg(count),
                               style(7.5, colour::grey600, true))}),
             CrossAlign::Stretch)});
}

// A square of fixed size whatever happens to the photo, so the text beside it starts at the same
// place in every row. The image wins, then the centred placeholder, and without either a
// zero-height spacer leaves just the background.
LayoutNodePtr Pages::photoBox(const QString &key, qreal side, qreal radius, QColor background,
                              LayoutNodePtr placeholder) const
{
    const QImage loaded = image(key);
    LayoutNodePtr inside = !loaded.isNull() ? LayoutNodePtr(std::make_shared<ImageNode>(
                               loaded, QSizeF(side, side), ImageNode::Fit::Cover))
                           : placeholder    ? layout::aligned(placeholder, CrossAlign::Center)
                                            : layout::vspace(0);
    return layout::box(inside,
                       {.background = background, .radius = radius, .width = side, .height = side});
}

// The column titles for the list and table layouts. The weights (5, 2 and 2 for the table, 4 and 3
// for the list) and the widths of 65 for stock and 75 for price are repeated in tableRow and
// listRow. So are the order of the cells and the options that switch them on. A change in one
// place must be made in the other, or titles stand over the wrong values.
LayoutNodePtr Pages::columnHeader() const
{
    const bool table = m_options.layout == QStringLiteral("table");
    const TextStyle white = style(8.5, Qt::white, true);
    QList<Child> cells;
    if (m_options.includePhotos)
        cells << fixed(layout::text(QStringLiteral("Foto"), white), table ? 32 : 42);
    cells << share(layout::text(QStringLiteral("Producto"), white), table ? 5 : 4);
    if (table && m_options.showSku)
        cells << share(layout::text(QStringLiteral("SKU"), white), 2);
    // The list has no SKU column of its own: listRow writes SKU and categories in a single cell,
    // so the title names both. The table gives the SKU its own cell just before this one.
    cells << share(layout::text(!table && m_options.showSku ? QStringLiteral("SKU / Categoría")
                                                            : QStringLiteral("Categoría"),
                                white),
                   table ? 2 : 3);
    if (m_options.showStock)
        cells << fixed(
            layout::text(QStringLiteral("Stock"), style(8.5, Qt::white, true, 0, Qt::AlignHCenter)),
            65);
    if (m_options.includePrices)
        cells << fixed(
            layout::text(QStringLiteral("Precio"), style(8.5, Qt::white, true, 0, Qt::AlignRight)),
            75);
    return layout::padded(layout::box(layout::row(cells), {.padding = QMarginsF(8, 6, 8, 6),
                                                           .background = colour::indigo800,
                                                           .radius = 4}),
                          QMarginsF(0, 0, 0, 3));
}

// One rounded chip per variant, wrapped over as many lines as needed. The variant list must exist;
// callers make sure with showsVariants.
LayoutNodePtr Pages::variantChips(const Product &product) const
{
    QList<LayoutNodePtr> chips;
    for (const ProductVariant &variant : *product.variants) {
        QList<Child> parts;
        const QString path = variant.imagePath.value_or(QString());
        // Looks at the variant's own image alone. A variant without a path gets no box, while one
        // whose image failed to load keeps a small grey square.
        if (m_options.includePhotos && !path.isEmpty())
            parts << photoBox(path, 12, 3, colour::grey200) << layout::hspace(3);
        parts << layout::text(variant.name.toUpper(), style(6.5, colour::grey800, true));
        // Zero and negative stock both read "(Agotado)". Whole amounts lose their decimals and
        // others keep one: 3 is written without decimals, 2.5 with one.
        if (m_options.showStock) {
            const double stock = variant.stock;
            parts << layout::hspace(2.5)
                  << (stock > 0 ? layout::text(QStringLiteral("(%1 un.)")
                                                   .arg(stock == std::floor(stock)
                                                            ? formatFixed(stock, 0)
                                                            : formatFixed(stock, 1)),
                                               style(6, colour::grey600))
                                : layout::text(QStringLiteral("(Agotado)"),
                                               style(6, colour::red700, true)));
        }
        if (m_options.showSku && !variant.sku.isEmpty())
            parts << layout::hspace(2)
                  << layout::text(QStringLiteral("[%1]").arg(variant.sku),
                                  style(5.5, colour::grey500));
        // Tests whether a price is set, not its value, so a variant priced at 0 still shows it.
        // Variants without a price show none here; the product's price appears elsewhere on the
        // card or row. Chip prices have no decimals, unlike priceText, which writes two.
        if (m_options.includePrices && variant.price)
            parts << layout::hspace(2.5)
                  << layout::text(QLatin1Char('$') + formatFixed(*variant.price, 0),
                                  style(6, colour::green900, true));
        chips << layout::box(layout::row(parts, RowNode::VAlign::Center),
                             {.padding = QMarginsF(4.5, 2, 4.5, 2),
                              .background = Qt::white,
                              .border = colour::grey300,
                              .borderWidth = 0.5,
                              .radius = 8});
    }
    return layout::wrap(chips, 3, 3);
}

// Stacks photo, name, details, variants or stock, and price, from top to bottom. The parts that
// the options or the product leave out are not added, so cards can differ in height.
LayoutNodePtr Pages::gridCard(const Product &product) const
{
    QList<ColumnNode::Child> parts;
    if (m_options.includePhotos) {
        const QString key = catalogueCoverImage(product);
        // Here the key decides, not the loaded image. A product that has a photo which failed to
        // load keeps a blank box of the full height, while a product with no photo at all gets the
        // low "Sin foto" box.
        if (!key.isEmpty()) {
            // Landscape A4 gets the tallest photo and A5 the lowest; any other format uses 88
            // points. The same height goes to the image and to its box.
            const qreal height = m_options.pageFormat == QStringLiteral("a4l")  ? 95
                                 : m_options.pageFormat == QStringLiteral("a5") ? 64
                                                                                : 88;
            const QImage loaded = image(key);
            parts << ColumnNode::Child(
                layout::box(loaded.isNull() ? layout::vspace(height)
                                            : std::make_shared<ImageNode>(
                                                loaded, QSizeF(cardImageWidth(), height)),
                            {.background = colour::grey100, .radius = 5, .height = height}),
                CrossAlign::Stretch);
        } else {
            parts << ColumnNode::Child(
                layout::box(layout::aligned(layout::text(QStringLiteral("Sin foto"),
                                                         style(7.5, colour::grey400)),
                                            CrossAlign::Center),
                            {.padding = QMarginsF(0, 12, 0, 12),
                             .background = colour::grey50,
                             .border = colour::grey200,
                             .borderWidth = 0.5,
                             .radius = 5,
                             .height = 36}),
                CrossAlign::Stretch);
        }
        parts << ColumnNode::Child(layout::vspace(6));
    }
    parts << ColumnNode::Child(layout::text(product.name, style(10.5, colour::grey900, true, 2)),
                               CrossAlign::Stretch);
    // SKU, categories and brand share one line, so a long list of categories may push the brand
    // out of sight. Empty values are skipped before joining, which avoids stray separators. The
    // SKU is the product's barcode with outer spaces removed.
    QStringList detail;
    if (m_options.showSku && !product.barcode.trimmed().isEmpty())
        detail << QStringLiteral("SKU: ") + product.barcode.trimmed();
    if (const QString categories = catalogueCategoriesText(product); !categories.isEmpty())
        detail << categories;
    if (const QString brand = product.brand.value_or(QString()).trimmed(); !brand.isEmpty())
        detail << brand;
    if (!detail.isEmpty())
        parts << ColumnNode::Child(layout::vspace(2))
              << ColumnNode::Child(layout::text(detail.join(QStringLiteral("  |  ")),
                                                style(7.5, colour::grey600, false, 1)),
                                   CrossAlign::Stretch);
    parts << ColumnNode::Child(layout::vspace(4));
    // With chips the stock is told for each variant, so the product's own stock line is used only
    // when no chips are drawn.
    if (showsVariants(product, m_options)) {
        parts << ColumnNode::Child(
            layout::padded(layout::box(variantChips(product), {.padding = QMarginsF(5, 5, 5, 5),
                                                               .background = colour::grey50,
                                                               .radius = 4}),
                           QMarginsF(0, 2, 0, 2)),
            CrossAlign::Stretch);
    } else if (m_options.showStock) {
        parts << ColumnNode::Child(
            effectiveStock(product) > 0
                ? layout::text(QStringLiteral("Stock: ") + catalogueStockText(product),
                               style(7.5, colour::grey700))
                : layout::text(QStringLiteral("Sin stock disponible"), style(7.5, colour::red700)));
    }
    // The price comes from the chosen list, or from the base price where that list has none for
    // this product. The box is aligned to the end of the card.
    if (m_options.includePrices)
        parts << ColumnNode::Child(layout::vspace(6))
              << ColumnNode::Child(layout::box(layout::text(priceText(catalogueListPrice(
                                                                product, m_options.priceList)),
                                                            style(10.5, colour::green900, true)),
                                               {.padding = QMarginsF(7, 2.5, 7, 2.5),
                                                .background = colour::green50,
                                                .radius = 6}),
                                   CrossAlign::End);
    return layout::box(layout::column(parts), {.padding = QMarginsF(8, 8, 8, 8),
                                               .border = colour::grey300,
                                               .borderWidth = 0.7,
                                               .radius = 7});
}

// A shaded row with photo, name, details, stock and price, optionally followed by the variant
// chips. The chips lie inside the same shaded box, so they take the row's colour and do not use up
// a shade.
LayoutNodePtr Pages::listRow(const Product &product)
{
    const QColor shade = nextShade();
    QList<Child> cells;
    if (m_options.includePhotos)
        cells << photoBox(catalogueCoverImage(product), 36, 4, colour::grey100,
                          layout::text(QStringLiteral("-"), style(8, colour::grey400)))
              << layout::hspace(8);
    cells << share(layout::text(product.name, style(9.5, colour::grey900, true, 2)), 4);
    QStringList detail;
    if (m_options.showSku && !product.barcode.trimmed().isEmpty())
        detail << QStringLiteral("SKU: ") + product.barcode.trimmed();
    if (const QString categories = catalogueCategoriesText(product); !categories.isEmpty())
        detail << categories;
    // Added even when the detail is empty: without this cell the remaining ones would move out
    // from under their titles. SKU and categories go on separate lines, for instance two lines
    // when both are present.
    cells << share(layout::text(detail.join(QLatin1Char('\n')), style(8, colour::grey700)), 3);
    // Chooses the colour alone: a stock of zero or less is written in red. The wording comes from
    // catalogueStockText.
    const bool inStock = effectiveStock(product) > 0;
    if (m_options.showStock)
        cells << fixed(layout::text(catalogueStockText(product),
                                    style(8.5, inStock ? colour::grey800 : colour::red700, false, 0,
                                          Qt::AlignHCenter)),
                       65);
    if (m_options.includePrices)
        cells << fixed(layout::text(priceText(catalogueListPrice(product, m_options.priceList)),
                                    style(10, colour::green900, true, 0, Qt::AlignRight)),
                       75);
    QList<ColumnNode::Child> parts{
        ColumnNode::Child(layout::row(cells, RowNode::VAlign::Center), CrossAlign::Stretch)};
    // The left margin of 44 is the photo's 36 plus the gap of 8, so the chips start below the
    // product name. Without photos there is nothing to step over and the margin is 0. Changing the
    // photo size or the gap means changing this number.
    if (showsVariants(product, m_options))
        parts << ColumnNode::Child(
            layout::padded(layout::box(variantChips(product), {.padding = QMarginsF(4, 4, 4, 4),
                                                               .background = colour::grey50,
                                                               .radius = 4}),
                           QMarginsF(m_options.includePhotos ? 44 : 0, 4, 0, 0)),
            CrossAlign::Stretch);
    return layout::padded(
        layout::column(
            {ColumnNode::Child(layout::box(layout::column(parts),
                                           {.padding = QMarginsF(8, 6, 8, 6), .background = shade}),
                               CrossAlign::Stretch),
             ColumnNode::Child(layout::rule(0.5, 0.5, colour::grey200), CrossAlign::Stretch)}),
        QMarginsF(0, 0, 0, 2));
}

// The compact row: variants are a line of names under the product instead of chips, and the brand
// stands under the categories. Cells without a value show "-" so that the columns keep their
// places.
LayoutNodePtr Pages::tableRow(const Product &product)
{
    const QColor shade = nextShade();
    QList<Child> cells;
    if (m_options.includePhotos)
        cells << photoBox(catalogueCoverImage(product), 26, 4, colour::grey100)
              << layout::hspace(7);
    QList<ColumnNode::Child> name{ColumnNode::Child(
        layout::text(product.name, style(9.5, colour::grey900, true, 2)), CrossAlign::Stretch)};
    // Relies on the names being empty, not on showsVariants, to leave the line out. The text is
    // shortened after four names and held to one line, which keeps table rows low.
    if (const QString variants = catalogueVariantNames(product);
        m_options.showVariants && !variants.isEmpty())
        name << ColumnNode::Child(layout::text(QStringLiteral("Variantes: ") + variants,
                                               style(7, colour::grey500, false, 1)),
                                  CrossAlign::Stretch);
    cells << share(layout::column(name), 5);
    if (m_options.showSku) {
        const QString sku = product.barcode.trimmed();
        cells << share(
            layout::text(sku.isEmpty() ? QStringLiteral("-") : sku, style(8, colour::grey700)), 2);
    }
    const QString categories = catalogueCategoriesText(product);
    QList<ColumnNode::Child> category{
        ColumnNode::Child(layout::text(categories.isEmpty() ? QStringLiteral("-") : categories,
                                       style(8, colour::grey700, false, 1)),
                          CrossAlign::Stretch)};
    // The brand has no column title; it is a smaller second line in the category cell, and an
    // empty brand adds no line.
    if (const QString brand = product.brand.value_or(QString()).trimmed(); !brand.isEmpty())
        category << ColumnNode::Child(layout::text(brand, style(6.5, colour::grey500, false, 1)),
                                      CrossAlign::Stretch);
    cells << share(layout::column(category), 2);
    const bool inStock = effectiveStock(product) > 0;
    if (m_options.showStock)
        cells << fixed(layout::text(catalogueStockText(product),
                                    style(8.5, inStock ? colour::grey800 : colour::red700, true, 0,
                                          Qt::AlignHCenter)),
                       65);
    if (m_options.includePrices)
        cells << fixed(layout::text(priceText(catalogueListPrice(product, m_options.priceList)),
                                    style(9.5, colour::green900, true, 0, Qt::AlignRight)),
                       75);
    return layout::column(
        {ColumnNode::Child(layout::box(layout::row(cells, RowNode::VAlign::Center),
                                       {.padding = QMarginsF(8, 5, 8, 5), .background = shade}),
                           CrossAlign::Stretch),
         ColumnNode::Child(layout::rule(0.5, 0.5, colour::grey200), CrossAlign::Stretch)});
}

// The list and table layouts begin each block with the column titles, so in a grouped catalogue
// they are repeated under every section header. With no products those two layouts still return
// the titles, while the grid returns nothing.
QList<LayoutNodePtr> Pages::block(const QList<Product> &products)
{
    QList<LayoutNodePtr> blocks;
    if (m_options.layout == QStringLiteral("list") || m_options.layout == QStringLiteral("table")) {
        blocks << columnHeader();
        for (const Product &product : products)
            blocks << (m_options.layout == QStringLiteral("list") ? listRow(product)
                                                                  : tableRow(product));
        return blocks;
    }
    // Any layout value other than "list" and "table" ends up here as a grid. The gap of 8 given to
    // gridRows is the one cardImageWidth subtracts.
    QList<LayoutNodePtr> cards;
    for (const Product &product : products)
        cards << gridCard(product);
    for (const LayoutNodePtr &row : layout::gridRows(cards, gridColumns(), 8))
        blocks << layout::padded(row, QMarginsF(0, 0, 0, 9));
    return blocks;
}

// A band with the group's name in capitals and its number of products. The plural ending depends
// on the count: 1 gives "1 producto", 2 gives "2 productos".
LayoutNodePtr Pages::sectionHeader(const QString &name, int count) const
{
    return layout::padded(
        layout::box(
            layout::row(
                {layout::box(layout::vspace(3),
                             {.background = colour::indigo800, .radius = 2, .width = 12}),
                 layout::hspace(7),
                 layout::text(name.toUpper(), style(9.5, colour::indigo900, true)),
                 layout::hspace(6), share(layout::rule(1, 1, colour::indigo100), 1),
                 layout::hspace(6),
                 layout::text(QStringLiteral("%1 producto%2").arg(count).arg(count == 1 ? "" : "s"),
                              style(7.5, colour::indigo800))},
                RowNode::VAlign::Center),
            {.padding = QMarginsF(8, 6, 8, 6), .background = colour::indigo50, .radius = 4}),
        QMarginsF(0, 4, 0, 6));
}

// The whole body: the title block, then either one block of products in their given order or one
// section per category. Within a section the products also keep their given order.
QList<LayoutNodePtr> Pages::content()
{
    QList<LayoutNodePtr> body{titleBlock()};
    if (!m_options.groupByCategory)
        return body + block(m_builder.products);
    // QMap iterates in key order, so the sections come out sorted by lower-cased name. The
    // comparison goes by character code, which puts a name starting with "á" after one starting
    // with "z".
    QMap<QString, QList<Product>> groups; // by lower-cased name
    QHash<QString, QString> names;
    QList<Product> uncategorised;
    for (const Product &product : m_builder.products) {
        // Groups by the product's single category field, so a product appears in one section even
        // if its row lists several categories. Missing, blank and "Sin categoría" values go to a
        // separate list, which keeps that section out of the sorted map.
        const QString name = product.category.value_or(QString()).trimmed();
        if (name.isEmpty() || name == kUncategorised || name == QStringLiteral("Sin categ")) {
            uncategorised << product;
        } else {
            groups[name.toLower()] << product;
            // "Bebidas" and "BEBIDAS" share the key "bebidas", and the spelling met last is kept.
            // It makes no visible difference, as sectionHeader writes the name in capitals.
            names.insert(name.toLower(), name);
        }
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        body << sectionHeader(names.value(it.key()), int(it.value().size())) << block(it.value());
    // Placed after the map's sections, so products without a category close the catalogue; the
    // section is left out when there are none.
    if (!uncategorised.isEmpty())
        body << sectionHeader(kUncategorised, int(uncategorised.size())) << block(uncategorised);
    return body;
}

} // namespace

// What narrows the catalogue, as one line; empty when nothing does, which header and titleBlock
// use as a test. The price list counts only when prices and its name are both shown. Category
// "Bebidas", brand "Todas" and a shown list "Minorista" give "Bebidas  |  Minorista".
QString catalogueFilterText(const CatalogueOptions &options)
{
    QStringList parts;
    if (options.category != QStringLiteral("Todas"))
        parts << options.category;
    if (options.brand != QStringLiteral("Todas"))
        parts << options.brand;
    if (options.includePrices && options.showListName)
        parts << options.priceList;
    return parts.join(QStringLiteral("  |  "));
}

// The body is built here in full, whereas later headers and footers are made on demand. Nothing in
// the result refers back to the builder argument, so the caller may drop it as soon as this
// returns.
LayoutDocument buildCataloguePages(const CataloguePdfBuilder &builder)
{
    // Shared because both callbacks below capture it by value: Pages lives as long as the
    // document, or a copy of it, still holds one of them. Capturing a reference to a local object
    // would leave them dangling.
    auto pages = std::make_shared<Pages>(builder);
    LayoutDocument document;
    document.title = QStringLiteral("Catálogo de productos - ") + builder.options.businessName;
    document.creator = QStringLiteral("Brenvol Vendrix");
    document.fonts = ReceiptFonts::theme();
    document.pageSize = cataloguePageFormat(builder.options.pageFormat);
    document.margins = pageMargins(builder.options.pageFormat);
    document.header = pages->header(1);
    document.pageHeader = [pages](int page) { return pages->header(page); };
    document.body = pages->content();
    // Left unset when the footer is off, so no footer node is asked for.
    if (builder.options.footer)
        document.pageFooter = [pages](int page, int count) { return pages->footer(page, count); };
    return document;
}
