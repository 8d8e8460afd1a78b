#pragma once

#include <QString>

class QWidget;
struct CashScreenContext;

// The close confirmation's text: the expected cash, the counted cash and the difference with
// "Sobrante / Exacto" or "Faltante".
QString closeConfirmationText(double expectedCash, double countedCash);

// What pressing "CERRAR CAJA Y CALCULAR DIFERENCIA" ended in.
enum class CloseCashOutcome { NotStarted, Refused, Cancelled, Closed, Failed };

// The close of the open session with the counted text: needs "cash.manage"; an empty text does
// nothing; a text that is not an amount of at least 0 is refused with "Ingrese un importe
// válido" (told over the screen). The confirmation shows the expected cash computed now and,
// when the close meets another figure, is shown again with it. Failures are told over the
// screen.
CloseCashOutcome closeCash(QWidget *screen, const CashScreenContext &context, const QString &countedText,
                           const QString &notes);
