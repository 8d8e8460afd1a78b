/*
 * Counts a ticket as expired ten minutes early, leaving time to use it.
 */
#include "WsaaTicket.h"

namespace {

constexpr qint64 kSafetyMarginUs = 10LL * 60 * 1000 * 1000;

} // namespace

bool isTicketValid(const WsaaTicket &ticket)
{
    return DateTime::now() < ticket.expirationTime.addMicroseconds(-kSafetyMarginUs);
}
