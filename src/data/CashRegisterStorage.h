/*
 * Declares the descriptions of the session and its embedded figure, so that code storing either
 * uses these and not the general templates.
 */
#pragma once

#include "CashRegister.h"
#include "data/storage/RecordDescription.h"

template<>
const EmbeddedDescription<CashShiftFigure> &embeddedDescription<CashShiftFigure>();
template<>
const RecordDescription<CashRegister> &recordDescription<CashRegister>();
