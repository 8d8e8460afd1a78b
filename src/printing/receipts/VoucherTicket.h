#pragma once

#include "data/BusinessProfile.h"
#include "data/Voucher.h"
#include "printing/layout/LayoutDocument.h"

#include <QCoroTask>

// The ticket of a credit voucher on an 80 mm roll page: amount, code and its Code 128.
// Fails with a PrintingError when the code cannot be drawn as Code 128.
LayoutDocument voucherTicketDocument(const BusinessProfile &settings, const Voucher &voucher);
// "Voucher_" with the code and ".pdf".
QString voucherTicketName(const Voucher &voucher);
// Builds the ticket and offers it to the print sink.
QCoro::Task<> printVoucherTicket(BusinessProfile settings, Voucher voucher);
