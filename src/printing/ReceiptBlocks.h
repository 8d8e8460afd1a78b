#pragma once

#include "layout/LayoutNode.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Pieces that several receipt layouts share.

// A label at the left and an amount at the right, both 8 pt, with 1 pt above and below.
LayoutNodePtr amountLine(const QString &label, const QString &amount);
// The logo fitted into a square box of the given side.
LayoutNodePtr logoNode(const QImage &logo, qreal side);
// ARCA's QR code of a fiscal receipt with its light margin, a square of the given side;
// nothing when the text is empty or cannot be encoded.
LayoutNodePtr qrCodeNode(const std::optional<QString> &data, qreal side);

// The cells of one line of a roll's item list; without an amount the list has two columns.
struct RollItemCells
{
    LayoutNodePtr description;
    LayoutNodePtr quantity;
    LayoutNodePtr amount;
};
// A roll's item list between a 0.8 pt rule above and below: the title row, a 0.5 pt rule and
// the items with 1.5 pt above and below each. Description and quantity take 5 and 2 parts of
// the width and the amount 3, or more: its column is as wide as its widest amount, so that no
// amount is broken.
LayoutNodePtr rollItemList(const RollItemCells &title, const QList<RollItemCells> &items);
