#pragma once

#include <QListView>
#include <QStyledItemDelegate>

// The second line of an option in a floating list (the first is Qt::DisplayRole, in bold).
inline constexpr int kDetailRole = Qt::UserRole + 1;

// Paints an option as its icon, its text in bold and its detail line under it, elided.
class TwoLineDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// A list of options that floats over its parent, under a field. Its rows are all as high and
// laid out in batches, so a long list costs little more than the rows on screen.
class FloatingList final : public QListView
{
    Q_OBJECT

public:
    explicit FloatingList(QWidget *parent);

    // Shows the list under the anchor (a widget inside the parent), at most maxRows rows high
    // and `width` wide; hides it while the model has no row.
    void showUnder(const QWidget *anchor, int width, int maxRows);
    // Moves the highlight by `step` rows within the list; false when the list is hidden.
    bool moveHighlight(int step);
};
