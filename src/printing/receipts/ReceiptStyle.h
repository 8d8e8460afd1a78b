#pragma once

#include <QColor>
#include <QString>

#include <optional>

// What every receipt layout shares of its look: the palette, and the test that decides
// whether an optional text prints its line.

namespace receiptPalette {

// A credit note's heading and total, its heading box's border and fill, the voucher's badge.
inline const QColor kCreditText{0xB7, 0x1C, 0x1C};
inline const QColor kCreditBorder{0xF4, 0x43, 0x36};
inline const QColor kCreditFill{0xFF, 0xEB, 0xEE};
inline const QColor kCreditBadge{0xFF, 0xCD, 0xD2};
// Headings and totals of other kinds, the A4 kind box's border and fill.
inline const QColor kDarkBlue{0x0D, 0x47, 0xA1};
inline const QColor kBlue{0x15, 0x65, 0xC0};
inline const QColor kKindBorder{0x21, 0x96, 0xF3};
inline const QColor kKindFill{0xE3, 0xF2, 0xFD};
// The edited A4 invoice's heading box, table titles and totals box.
inline const QColor kBlueGrey{0x60, 0x7D, 0x8B};
inline const QColor kDarkBlueGrey{0x37, 0x47, 0x4F};
inline const QColor kLightBlueGrey{0xB0, 0xBE, 0xC5};
// Backgrounds, lines and secondary texts.
inline const QColor kLightGrey{0xF5, 0xF5, 0xF5};
inline const QColor kTitleGrey{0xEE, 0xEE, 0xEE};
inline const QColor kLineGrey{0xE0, 0xE0, 0xE0};
inline const QColor kBorderGrey{0xBD, 0xBD, 0xBD};
inline const QColor kFaintGrey{0x9E, 0x9E, 0x9E};
inline const QColor kLabelGrey{0x75, 0x75, 0x75};
inline const QColor kNoteGrey{0x61, 0x61, 0x61};

} // namespace receiptPalette

// An optional text that is set and not empty.
inline bool hasText(const std::optional<QString> &text) { return text && !text->isEmpty(); }
