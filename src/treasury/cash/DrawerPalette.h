#pragma once

#include <QColor>

// The drawer's colours: green while the cash is open, orange while it is closed, and one
// colour per kind of line of the drawer sheet.
namespace drawerpalette {

inline const QColor kGreen800(0x2E, 0x7D, 0x32);
inline const QColor kGreen300(0x81, 0xC7, 0x84);
inline const QColor kGreen50(0xE8, 0xF5, 0xE9);
inline const QColor kOrange900(0xE6, 0x51, 0x00);
inline const QColor kOrange300(0xFF, 0xB7, 0x4D);
inline const QColor kOrange50(0xFF, 0xF3, 0xE0);
inline const QColor kRed700(0xD3, 0x2F, 0x2F);
inline const QColor kBlue700(0x19, 0x76, 0xD2);
inline const QColor kPurple700(0x7B, 0x1F, 0xA2);
inline const QColor kBrown600(0x6D, 0x4C, 0x41);
inline const QColor kGrey700(0x61, 0x61, 0x61);
inline const QColor kRed50(0xFF, 0xEB, 0xEE);
inline const QColor kAmber800(0xFF, 0x8F, 0x00);
inline const QColor kAmber50(0xFF, 0xF8, 0xE1);
inline const QColor kIndigo700(0x30, 0x3F, 0x9F);
inline const QColor kTeal700(0x00, 0x79, 0x6B);
inline const QColor kDeepOrange700(0xE6, 0x4A, 0x19);

} // namespace drawerpalette
