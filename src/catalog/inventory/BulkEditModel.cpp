/*
 * Serves the bulk edit table from private product copies and gathers what was typed on them for
 * saveProductsBulk. m_rows holds every product for the model's whole life, while m_shown lists the
 * indexes into m_rows that pass the filters, so a view row is first mapped through m_shown. An
 * edit is written both to the row's product, which data() shows, and to its ProductBulkEdit, which
 * edits() hands out. Filtering rebuilds m_shown alone, so edits on hidden rows are kept and still
 * returned.
 */
#include "BulkEditModel.h"

#include "StockValuation.h"
#include "catalog/ProductCategories.h"

#include "app/TypedNumber.h"
#include "data/Money.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

QString stockText(double stock)
{
    // A whole stock goes through qint64 to lose its decimals: 12 gives "12", while 2.5 takes the
    // decimal form.
    return std::floor(stock) == stock ? QString::number(qint64(stock)) : shortestDecimalText(stock);
}

QStringList withAll(const QSet<QString> &names)
{
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    // Prepended after the sort, so the option that lets everything through stays first whatever
    // the names are.
    sorted.prepend(kAllOption);
    return sorted;
}

} // namespace

BulkEditModel::BulkEditModel(QList<Product> products, QObject *parent)
    : QAbstractTableModel(parent), m_category(kAllOption), m_brand(kAllOption)
{
    // The list was taken by value, so its products can be moved out without touching the caller's.
    for (Product &product : products)
        m_rows.append({std::move(product), {}});
    for (int i = 0; i < m_rows.size(); ++i) {
        // The id alone does not make an edit: isEmpty() looks at the three optional fields, so an
        // untouched row stays out of edits().
        m_rows[i].edit.id = m_rows[i].product.id;
        m_shown.append(i);
    }
}

const QList<double> &BulkEditModel::vatRates()
{
    static const QList<double> rates{21, 10.5, 27, 5, 2.5, 0};
    return rates;
}

QString BulkEditModel::vatLabel(double rate)
{
    return rate == 0 ? QStringLiteral("Exento") : QString::number(rate) + QStringLiteral("%");
}

int BulkEditModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int BulkEditModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const Product &BulkEditModel::shownProduct(int row) const
{
    return m_rows[m_shown[row]].product;
}

QVariant BulkEditModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Product &product = shownProduct(index.row());
    const bool edit = role == Qt::EditRole;
    if (role != Qt::DisplayRole && !edit) {
        if (role == Qt::TextAlignmentRole && index.column() != NameColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    switch (index.column()) {
    case NameColumn:
        return product.name;
    case PriceColumn:
        // The edit text leaves out the currency sign, and the stock below leaves out its unit, so
        // that setData can parse what the editor gives back.
        return edit ? shortestDecimalText(product.price) : QStringLiteral("$ ") + shortestDecimalText(product.price);
    case VatColumn: {
        // A rate that is not among the choices is displayed as 21. This changes neither the row's
        // product nor its edit; they change when setData receives a rate.
        const double shown = vatRates().contains(product.vatRate) ? product.vatRate : 21;
        return edit ? QVariant(shown) : QVariant(vatLabel(shown));
    }
    case StockColumn:
        return edit ? stockText(product.stock) : stockText(product.stock) + QStringLiteral(" ") + product.unitOfMeasure;
    default:
        return {};
    }
}

QVariant BulkEditModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles follow the order of the Column enum. value() gives an empty string for a section
    // past the end.
    static const QStringList titles{QStringLiteral("Producto"), QStringLiteral("Precio Base"),
                                    QStringLiteral("IVA %"), QStringLiteral("Stock")};
    return titles.value(section);
}

Qt::ItemFlags BulkEditModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.column() == NameColumn ? base : base | Qt::ItemIsEditable;
}

bool BulkEditModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    Row &row = m_rows[m_shown[index.row()]];
    if (index.column() == VatColumn) {
        // The product copy feeds the display and the edit feeds the save, so both must be set
        // together. The same holds for the price and stock below.
        row.product.vatRate = value.toDouble();
        row.edit.vatRate = row.product.vatRate;
    } else {
        const std::optional<double> number = parseTypedNumber(value.toString());
        if (!number)
            return false;
        if (index.column() == PriceColumn) {
            row.product.price = *number;
            row.edit.price = *number;
        } else if (index.column() == StockColumn) {
            row.product.stock = *number;
            row.edit.stock = *number;
        } else {
            return false;
        }
    }
    // No refiltering is needed here: passes() looks at name, barcode, category and brand, none of
    // which can be edited in this table.
    Q_EMIT dataChanged(index, index);
    return true;
}

QStringList BulkEditModel::categoryOptions() const
{
    QSet<QString> names;
    for (const Row &row : m_rows) {
        for (const QString &name : productCategories(row.product))
            names.insert(name);
    }
    return withAll(names);
}

QStringList BulkEditModel::brandOptions() const
{
    QSet<QString> names;
    for (const Row &row : m_rows) {
        if (row.product.brand && !row.product.brand->isEmpty())
            names.insert(*row.product.brand);
    }
    return withAll(names);
}

bool BulkEditModel::passes(const Product &product) const
{
    const bool found = m_search.isEmpty() || product.name.toLower().contains(m_search)
                       || product.barcode.toLower().contains(m_search);
    // The brand is compared exactly as spelled, which matches brandOptions(), and a product
    // without a brand fails any chosen brand.
    return found && (m_category == kAllOption || productInCategory(product, m_category))
           && (m_brand == kAllOption || product.brand == m_brand);
}

void BulkEditModel::setFilters(const QString &search, const QString &category, const QString &brand)
{
    beginResetModel();
    m_search = search.toLower();
    m_category = category;
    m_brand = brand;
    m_shown.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        // Walking m_rows in order keeps the shown rows in the order the products were handed over.
        if (passes(m_rows[i].product))
            m_shown.append(i);
    }
    endResetModel();
}

int BulkEditModel::applyPercentage(double percent)
{
    for (int index : m_shown) {
        Row &row = m_rows[index];
        // The percentage applies to the price as edited so far, so repeated calls compound: 10
        // percent twice takes 100 to 110 and then to 121.
        row.product.price = priceWithPercentage(row.product.price, percent);
        row.edit.price = row.product.price;
    }
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(this->index(0, PriceColumn), this->index(int(m_shown.size()) - 1, PriceColumn));
    return int(m_shown.size());
}

QList<ProductBulkEdit> BulkEditModel::edits() const
{
    QList<ProductBulkEdit> edits;
    // Walks m_rows and not m_shown, so what was edited before a filter hid the row is saved too.
    for (const Row &row : m_rows) {
        if (!row.edit.isEmpty())
            edits.append(row.edit);
    }
    return edits;
}
