/*
 * Starts a new payment from the stored-record defaults, stamped with the current time.
 */
#include "PaymentRecord.h"

PaymentRecord initPaymentRecord()
{
    PaymentRecord payment;
    payment.lastUpdated = DateTime::now();
    return payment;
}
