#pragma once

#include "ui/Icons.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractItemView;
class QFont;
class QModelIndex;
class QPainter;
class QPalette;
class QStyleOptionViewItem;

// One button painted at the trailing end of a list row: an icon, with a text when it has one,
// and the tooltip shown over it. A disabled one is painted faded and takes no click.
struct TileButton
{
    QString key;
    IconKind icon;
    QColor color;
    QString tooltip;
    QString text = {};
    bool enabled = true;
};

// The buttons painted at the trailing end of a list's rows, and the clicks on them: a press
// and release on one button give its key instead of the row's own click, so the list never
// sees that click.
class TileButtons final : public QObject
{
    Q_OBJECT

public:
    using Provider = std::function<QList<TileButton>(const QModelIndex &index)>;

    TileButtons(QAbstractItemView *view, Provider provider);

    // The buttons' boxes inside a row, the last one rightmost.
    static QList<QRect> boxes(const QRect &row, const QList<TileButton> &buttons, const QFont &font);
    // The left edge of the first box (the row's right edge when there are no buttons).
    static int leftEdge(const QRect &row, const QList<TileButton> &buttons, const QFont &font);
    static void paint(QPainter *painter, const QRect &row, const QList<TileButton> &buttons,
                      const QFont &font);
    // Where the button of that key sits on the view's viewport (empty when the row has none).
    QRect boxOf(const QModelIndex &index, const QString &key) const;

Q_SIGNALS:
    void clicked(const QModelIndex &index, const QString &key, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<TileButton> buttonAt(const QPoint &pos, QModelIndex *index) const;

    QAbstractItemView *m_view;
    Provider m_provider;
    QString m_pressedKey;
};

// Starts painting a row: saves the painter, turns on antialiasing and draws the row's rounded
// card, whose rect it returns. The caller restores the painter.
QRect beginTileCard(QPainter *painter, const QStyleOptionViewItem &option);

// A round avatar: the icon in the theme's primary colour on a light shade of it, inset by
// a quarter of the circle.
void paintAvatar(QPainter *painter, const QRect &circle, IconKind icon);

// Small rounded chips, left to right from the origin, each text in the colour on its
// background; the chips that do not fit before maxRight are left out.
void paintChips(QPainter *painter, const QPoint &origin, int maxRight, const QStringList &texts,
                const QColor &color, const QColor &background, const QFont &font);
// The colour for the palette: the given one, or the lighter shade on a dark palette.
QColor shadeFor(const QPalette &palette, const QColor &onLight, const QColor &onDark);
// The blue-grey of tag and value chips for the palette.
QColor chipColor(const QPalette &palette);
// The deep purple of the variants' badges and button.
QColor variantsColor(const QPalette &palette);
// The chips' smaller font.
QFont chipFont(const QFont &font);
