#pragma once

#include "ReceiptCae.h"
#include "data/BusinessProfile.h"
#include "data/Sale.h"
#include "printing/layout/ColumnNode.h"
#include "printing/layout/LayoutNode.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Blocks that several receipt layouts share.

// A label at the left and an amount at the right, both 8 pt, with 1 pt above and below.
LayoutNodePtr amountLine(const QString &label, const QString &amount);
// The voucher payment lines (ReceiptPayment.h) as amount lines, for after the total.
QList<LayoutNodePtr> voucherPaymentNodes(const Sale &sale);
// The business as an A4 page heads it: the logo (80 pt) beside its name in 18 bold and the
// "Razón Social: ", "CUIT: ", "Condición IVA: " and "Dirección: " lines in 10 of the fields
// that are set (an empty one still prints its label). The lines take the width left and wrap.
LayoutNodePtr a4BusinessBlock(const BusinessProfile &settings, const QImage &logo);
// The logo fitted into a square box of the given side.
LayoutNodePtr logoNode(const QImage &logo, qreal side);
// ARCA's QR code of a fiscal receipt with its light margin, a square of the given side;
// nothing when the text is empty or cannot be encoded.
LayoutNodePtr qrCodeNode(const std::optional<QString> &data, qreal side);

// ARCA's authorisation on an A4 page: a grey box at the left edge with the QR code (when
// asked for and encodable), "CAE: " and its due date.
LayoutNodePtr a4CaeBox(const ReceiptCae &cae, bool withQrCode);
// The same on a roll: a 0.8 pt rule, then a centred box with the QR code below the texts.
void addRollCae(QList<ColumnNode::Child> &page, const ReceiptCae &cae, bool withQrCode);

// The A4 pages' totals box at the right edge: 250 pt wide, a 1 pt border, corners rounded 6 pt.
LayoutNodePtr totalsFrame(QList<ColumnNode::Child> lines, qreal padding, const QColor &border);

// One line of a roll's item list, all in 8 pt.
struct RollItem
{
    QString description;
    bool italic = false; // the description
    QString quantity;
    QString amount; // left out of a list without amounts
};
// A roll's item list between a 0.8 pt rule above and below: the title row "DESCRIPCIÓN",
// "CANT" and, with amounts, "SUBTOTAL"; a 0.5 pt rule; the items with 1.5 pt above and below
// each. Description and quantity take 5 and 2 parts of the width and the amount 3, or more:
// its column is as wide as its widest amount, so that no amount is broken.
LayoutNodePtr rollItemList(const QList<RollItem> &items, bool withAmounts);
