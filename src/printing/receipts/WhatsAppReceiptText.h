#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QString>

// The receipt of a sale as a WhatsApp message (asterisks mark bold), each line ending with a
// line break. The exchange ticket keeps the item amounts and leaves out the totals and the
// authorisation lines.
QString whatsAppReceiptText(bool exchangeTicket, const BusinessProfile &settings, const Sale &sale);
