#pragma once

#include <QString>
#include <QtGlobal>

class DateTime;

// Texts of amounts, quantities, dates and receipt numbers as every screen and document shows them.

// A whole quantity without decimals ("3", "-2"), any other with two ("1.50").
QString quantityText(double quantity);
// A count with its thousands grouped by dots ("40.000", "-1.250.000"), as progress tells it.
QString countText(qint64 count);
// Local date "05/03/2024", date and time "05/03/2024 09:07", time "09:07".
QString dateText(const DateTime &at);
QString dateTimeText(const DateTime &at);
QString timeText(const DateTime &at);
// Local date without padding: "5/3/2025".
QString unpaddedDateText(const DateTime &at);
// Point of sale and number of a receipt: "0001-00000042"; longer numbers are not cut.
QString receiptNumberText(qint64 pointOfSale, qint64 number);
// The digits 0 to 9 of a text, every other character removed: CUITs, documents and phone
// numbers as the wire and links take them ("20-12345678-3" gives "20123456783").
QString digitsOnly(const QString &text);
