/*
 * Presents the variant rows of ProductEditorState as an editable table. The model holds the state
 * by reference, so the state must outlive it and edits land there directly. Rows are added singly
 * by addManualVariant or replaced as a whole by generateCombinations, which multiplies the
 * attribute axes; setData takes the cell edits. Changes to the row list run between begin and end
 * calls, which attached views need to stay in step.
 */
#include "VariantTable.h"

#include "app/TypedNumber.h"

#include <QDateTime>
#include <QRegularExpression>

QList<QStringList> variantCombinations(const QList<VariantAxis> &axes)
{
    QList<QStringList> combinations;
    bool any = false;
    for (const VariantAxis &axis : axes) {
        if (axis.values.isEmpty())
            continue;
        // The first axis with values extends one empty combination, since extending an empty list
        // would give nothing. Seeding here and not before the loop makes axes without any values
        // yield no variants instead of one blank one.
        if (!any)
            combinations = {QStringList()};
        any = true;
        QList<QStringList> extended;
        extended.reserve(combinations.size() * axis.values.size());
        // Color with Rojo and Azul, then Talle with S and M, gives Rojo S, Rojo M, Azul S, Azul M:
        // 2 × 2 entries. as_const keeps the loop from detaching the list.
        for (const QStringList &combination : std::as_const(combinations))
            for (const QString &value : axis.values)
                extended.append(combination + QStringList{axis.name + QLatin1Char(':') + value});
        combinations = std::move(extended);
    }
    return combinations;
}

QStringList splitValues(const QString &text)
{
    QStringList values;
    for (const QString &part : text.split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            values.append(part.trimmed());
    return values;
}

VariantTableModel::VariantTableModel(ProductEditorState &state, QObject *parent)
    : QAbstractTableModel(parent), m_state(state) {}

int VariantTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_state.variantRows.size());
}

int VariantTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VariantTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const VariantRow &row = m_state.variantRows.at(index.row());
    if (index.column() == PhotosColumn) {
        const bool has = row.imagePath || !row.additionalImagePaths.isEmpty();
        if (role == Qt::DisplayRole)
            return QString(has ? QStringLiteral("✓") : QStringLiteral("+"));
        // The same fact as the sign above, as a plain bool.
        if (role == Qt::UserRole)
            return has;
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case NameColumn: return row.name;
        case SkuColumn: return row.sku;
        case StockColumn: return row.stock;
        case MinColumn: return row.minStock;
        case PriceColumn: return row.price;
        default: return {};
        }
    }
    return {};
}

bool VariantTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The text is kept as typed, with no number check. storedName and storedSku stay untouched, so
    // a row remembers the texts it was created with beside the edited ones.
    VariantRow &row = m_state.variantRows[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case NameColumn: row.name = text; break;
    case SkuColumn: row.sku = text; break;
    case StockColumn: row.stock = text; break;
    case MinColumn: row.minStock = text; break;
    case PriceColumn: row.price = text; break;
    default: return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags VariantTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != PhotosColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant VariantTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The order must follow the Column enum, because the section number is the index. value gives
    // an empty text for a section outside the list.
    static const QStringList headers{QStringLiteral("Variante"), QStringLiteral("SKU"), QStringLiteral("Stock"),
                                     QStringLiteral("Min."), QStringLiteral("Precio $"), QStringLiteral("Fotos")};
    return headers.value(section);
}

void VariantTableModel::addManualVariant()
{
    // With two rows present n is 3: the row is called "Variante 3" and goes in at index 2, the n -
    // 1 announced to the views.
    const int n = int(m_state.variantRows.size()) + 1;
    const QString code = m_state.barcode.trimmed();
    VariantRow row;
    row.name = row.storedName = QStringLiteral("Variante %1").arg(n);
    row.sku = row.storedSku = code.isEmpty() ? QStringLiteral("VAR-%1").arg(n) : code + QStringLiteral("-V%1").arg(n);
    beginInsertRows({}, n - 1, n - 1);
    m_state.variantRows.append(row);
    endInsertRows();
}

void VariantTableModel::generateCombinations()
{
    // A reset fits because every old row goes, together with the stock, prices and photos entered
    // in it.
    beginResetModel();
    m_state.variantRows.clear();
    QString base = m_state.barcode.trimmed();
    // Without a code the current milliseconds become the stem that all rows of this run share.
    if (base.isEmpty())
        base = QString::number(QDateTime::currentMSecsSinceEpoch());
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    const QList<QStringList> combinations = variantCombinations(m_state.attributeAxes);
    m_state.variantRows.reserve(combinations.size());
    for (const QStringList &pairs : combinations) {
        QStringList values;
        for (const QString &pair : pairs)
            values.append(pair.section(QLatin1Char(':'), -1));
        // With code "100" and the pairs "Color:Azul claro" and "Talle:M", the name is "Azul claro
        // / M" and the SKU "100-AZULCLARO/M". The pairs are kept too, since the name alone no
        // longer tells the axes.
        VariantRow row;
        row.name = row.storedName = values.join(QStringLiteral(" / "));
        row.sku = row.storedSku = base + QLatin1Char('-') + QString(row.name).remove(blanks).toUpper();
        row.attributePairs = pairs;
        m_state.variantRows.append(row);
    }
    endResetModel();
}

void VariantTableModel::removeVariant(int row)
{
    // beginRemoveRows may only announce a row that exists, so any other index is ignored first.
    if (row < 0 || row >= m_state.variantRows.size())
        return;
    beginRemoveRows({}, row, row);
    m_state.variantRows.removeAt(row);
    endRemoveRows();
}

void VariantTableModel::clear()
{
    beginResetModel();
    m_state.variantRows.clear();
    endResetModel();
}

void VariantTableModel::photosChanged(int row)
{
    Q_EMIT dataChanged(index(row, PhotosColumn), index(row, PhotosColumn));
}

QString VariantTableModel::footer() const
{
    double total = 0;
    // A stock text that is not a number counts as 0. The 15 digits below hide binary remainders:
    // 0.1 and 0.2 add up to "0.3", and whole totals show no decimals.
    for (const VariantRow &row : m_state.variantRows)
        total += parseTypedNumber(row.stock).value_or(0);
    return QString::number(m_state.variantRows.size()) + QStringLiteral(" variantes • Stock total: ")
           + QString::number(total, 'g', 15) + QStringLiteral(" unidades");
}
