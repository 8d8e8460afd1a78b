#pragma once

#include "layout/LayoutNode.h"

#include <QImage>
#include <QString>

#include <optional>

// Blocks that several receipt layouts share.

// A label at the left and an amount at the right, both 8 pt, with 1 pt above and below.
LayoutNodePtr amountLine(const QString &label, const QString &amount);
// The logo fitted into a square box of the given side.
LayoutNodePtr logoNode(const QImage &logo, qreal side);
// ARCA's QR code of a fiscal receipt with its light margin, a square of the given side;
// nothing when the text is empty or cannot be encoded.
LayoutNodePtr qrCodeNode(const std::optional<QString> &data, qreal side);
