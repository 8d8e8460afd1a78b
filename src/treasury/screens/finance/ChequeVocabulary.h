#pragma once

#include "data/CheckRecord.h"
#include "ui/Icons.h"

#include <QColor>
#include <QList>
#include <QString>

// How a cheque's status is named and drawn: the card's badge, the status menu, the summary
// card and the filter chip, in the status's colour.
struct ChequeStatusWords
{
    CheckStatus status;
    QString badge;
    QString menu;
    QString summary;
    QString chip;
    QColor color;
    IconKind icon;
};

const ChequeStatusWords &chequeStatusWords(CheckStatus status);
// The statuses the menu of a cheque offers: all but returned to the client, which only the
// annulment of the sale it paid sets.
const QList<CheckStatus> &chequeMenuStatuses();
// The statuses in the order of the summary strip: transferred to a supplier before bounced,
// returned to the client last.
const QList<CheckStatus> &chequeStripOrder();

// The amber box of a cheque with a withholding: "Impuesto (1.2%): -$12.00 | Neto: $988.00",
// the rate 1.2 when unset, the net the amount less the tax when unset; empty without a tax
// above 0.
QString chequeTaxText(const CheckRecord &cheque);
