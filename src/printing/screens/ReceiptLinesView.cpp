/*
 * Turns receipt lines into a read-only list whose rows are painted by hand: description and
 * quantity stacked on the left, subtotal on the right.
 */
#include "ReceiptLinesView.h"

#include "data/Money.h"

#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

// The description uses the standard display role; these two start above Qt::UserRole, where Qt
// leaves the numbers to the application.
enum Role { QuantityRole = Qt::UserRole + 1, SubtotalRole };

class LineDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Two text lines plus the 6 pixels that paint trims at top and bottom: a spacing of 16
        // gives 44. Change both together.
        return QSize(option.rect.width(), option.fontMetrics.lineSpacing() * 2 + 12);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The view hands the same painter to the next row, so pen and font must be put back
        // afterwards.
        painter->save();
        const QRect box = option.rect.adjusted(8, 6, -8, -6);
        const QString subtotal = index.data(SubtotalRole).toString();
        QFont bold = option.font;
        bold.setBold(true);
        // Measured in bold, as it is drawn, with 8 pixels of gap. In a box 284 wide an amount of
        // 60 leaves 216 for the description, which is cut with an ellipsis beyond that.
        const int amountWidth = QFontMetrics(bold).horizontalAdvance(subtotal) + 8;
        const int lineHeight = option.fontMetrics.lineSpacing();
        const QRect text(box.left(), box.top(), box.width() - amountWidth, lineHeight);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(text.translated(0, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(QuantityRole).toString());
        painter->setFont(bold);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, subtotal);
        painter->restore();
    }
};

} // namespace

QWidget *receiptLinesView(const QList<ReceiptLine> &lines, QWidget *parent)
{
    auto *view = new QListView(parent);
    view->setObjectName(QStringLiteral("editorLines"));
    auto *model = new QStandardItemModel(view);
    for (const ReceiptLine &line : lines) {
        auto *item = new QStandardItem(line.description);
        item->setEditable(false);
        item->setData(QStringLiteral("Cant: ") + shortestDecimalText(line.quantity), QuantityRole);
        item->setData(moneyText(line.subtotal), SubtotalRole);
        model->appendRow(item);
    }
    view->setModel(model);
    // setItemDelegate takes no ownership, so the view is made the delegate's parent.
    view->setItemDelegate(new LineDelegate(view));
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFixedHeight(150);
    view->setStyleSheet(
        QStringLiteral("QListView#editorLines { border: 1px solid #BDBDBD; border-radius: 4px; }"));
    return view;
}
