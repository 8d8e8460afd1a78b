/*
 * Lets the user search the catalogue and choose one product, or declare the item new. Typing calls
 * refill(), which has the model keep the catalogue positions of the matching products and swaps
 * the list for a message when there are none. The delegate paints a button in each row and reports
 * clicks on it to selectListed(). The result is stored before the dialog is accepted, so the
 * caller can read it once exec() returns.
 */
#include "ProductLinkDialog.h"

#include "ui/Icons.h"
#include "ui/WindowMetrics.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <vector>

namespace {

QString plainDecimal(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

constexpr int kRowHeight = 52;
constexpr int kButtonWidth = 110;

// Shared by paint() and editorEvent(), so the area that reacts to a click is the one that was
// drawn. For a row 400 wide and 52 high at the origin, the button starts at x 281, y 10 and
// measures 110 × 32.
QRect selectButtonRect(const QRect &row)
{
    return QRect(row.right() - kButtonWidth - 8, row.top() + 10, kButtonWidth, row.height() - 20);
}

// Paints a listed product: its name, its figures and a "Seleccionar" button at the end.
class ProductLinkDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Receives the row within the filtered list, not the position in the catalogue.
    std::function<void(int)> onSelect;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {300, kRowHeight}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        // With the text emptied, the style draws just the background and selection; the two lines
        // of text are painted by hand below.
        base.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &base, painter);
        // The right margin keeps the text clear of the button: in a row 400 wide it ends at x 269,
        // before the button's 281.
        const QRect text = option.rect.adjusted(10, 6, -kButtonWidth - 20, -6);
        QFont bold = option.font;
        bold.setBold(true);
        painter->save();
        painter->setFont(bold);
        painter->drawText(text, Qt::AlignTop | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
        painter->setFont(option.font);
        painter->drawText(text, Qt::AlignBottom | Qt::AlignLeft, index.data(Qt::UserRole).toString());
        // The button is only a picture drawn by the style, with no widget behind it, so its clicks
        // have to be recognised in editorEvent().
        QStyleOptionButton button;
        button.rect = selectButtonRect(option.rect);
        button.text = QStringLiteral("Seleccionar");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
        painter->restore();
    }

    // Reacts when the mouse is released over the painted button. Everything else returns false and
    // is left to the view's usual handling, so a click on the name only selects the row.
    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!selectButtonRect(option.rect).contains(mouse->position().toPoint()))
            return false;
        if (onSelect)
            onSelect(index.row());
        return true;
    }
};

} // namespace

// The products whose name or code holds the search, in catalogue order.
class ProductLinkModel final : public QAbstractListModel
{
public:
    // Keeps a reference to the list, not a copy: the caller's products must outlive the model. It
    // lists nothing until filter() is called for the first time.
    explicit ProductLinkModel(const QList<Product> &products, QObject *parent)
        : QAbstractListModel(parent), m_products(products) {}

    void filter(const QString &search)
    {
        // The reset tells the view to drop the indexes it holds, since after filtering the same
        // row number can mean another product.
        beginResetModel();
        m_listed.clear();
        for (qsizetype i = 0; i < m_products.size(); ++i) {
            // An empty search lists the whole catalogue. Otherwise a match anywhere in the name or
            // barcode is enough, ignoring case.
            const Product &product = m_products[i];
            if (search.isEmpty() || product.name.contains(search, Qt::CaseInsensitive)
                || product.barcode.contains(search, Qt::CaseInsensitive))
                m_listed.push_back(i);
        }
        endResetModel();
    }
    // Turns a listed row into its catalogue position: if only products 2 and 7 match, row 1 gives
    // 7. The row must be below rowCount(), as it is not checked here.
    qsizetype productAt(int row) const { return m_listed[size_t(row)]; }

    // The list is flat, so an item reports no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_listed.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Product &product = m_products[m_listed[size_t(index.row())]];
        if (role == Qt::DisplayRole)
            return product.name;
        if (role == Qt::UserRole)
            return productLinkSummary(product);
        return {};
    }

private:
    const QList<Product> &m_products;
    std::vector<qsizetype> m_listed;
};

// A product without a cost price shows as zero: stock 3, no cost and a price of 150.5 give "Stock:
// 3.0 | Costo ant.: $0.0 | Venta: $150.5".
QString productLinkSummary(const Product &product)
{
    return QStringLiteral("Stock: ") + plainDecimal(product.stock) + QStringLiteral(" | Costo ant.: $")
           + plainDecimal(product.costPrice.value_or(0)) + QStringLiteral(" | Venta: $") + plainDecimal(product.price);
}

ProductLinkDialog::ProductLinkDialog(const QList<Product> &products, QWidget *parent)
    : QDialog(parent)
    , m_products(products)
    , m_model(new ProductLinkModel(products, this))
    , m_search(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_empty(new QLabel(QStringLiteral("No se encontraron productos coincidentes"), this))
{
    setObjectName(QStringLiteral("productLinkDialog"));
    setWindowTitle(QStringLiteral("Vincular con Producto del Catálogo"));
    resize(int(dialogWidth(parent, 500)), 400);

    m_search->setObjectName(QStringLiteral("productLinkSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar producto o código..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    m_list->setObjectName(QStringLiteral("productLinkList"));
    m_list->setModel(m_model);
    // Valid because the delegate's sizeHint() is the same for every row; it lets the view measure
    // one row instead of the whole catalogue.
    m_list->setUniformItemSizes(true);
    // The list is made the parent because setItemDelegate() does not take ownership.
    auto *delegate = new ProductLinkDelegate(m_list);
    delegate->onSelect = [this](int row) { selectListed(row); };
    m_list->setItemDelegate(delegate);
    m_empty->setObjectName(QStringLiteral("productLinkEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);

    auto *markNew = new QPushButton(QStringLiteral("Marcar como Producto Nuevo"), this);
    markNew->setObjectName(QStringLiteral("productLinkMarkNew"));
    auto *close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("productLinkClose"));
    connect(markNew, &QPushButton::clicked, this, [this] {
        // Set before accept(), which ends exec() and lets the caller read the choice.
        m_choice = Choice::NewProduct;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &ProductLinkDialog::refill);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(markNew);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_empty, 1);
    layout->addLayout(buttons);
    // Fills the model for the first time and hides either the list or the message, which share the
    // same space in the layout.
    refill();
}

void ProductLinkDialog::refill()
{
    // Blanks around the search are dropped, so a search made only of spaces lists everything.
    m_model->filter(m_search->text().trimmed());
    const bool none = m_model->rowCount() == 0;
    m_empty->setVisible(none);
    m_list->setVisible(!none);
}

void ProductLinkDialog::selectListed(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_choice = Choice::Product;
    // The row is translated through the model before it indexes the products, because the filtered
    // list and the catalogue are numbered differently.
    m_chosen = m_products[m_model->productAt(row)];
    accept();
}
