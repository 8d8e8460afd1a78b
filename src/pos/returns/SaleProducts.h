#pragma once

#include "data/Sale.h"

#include <QList>

// The products that the sale's lines name, each once, in line order: those whose stock the
// sale (or a credit note) moved.
QList<qint64> productIdsOf(const Sale &sale);
