/*
 * Completes the fields shared through partyFields with the two that are particular to a client,
 * and takes its indexes from partyIndexes.
 */
#include "ClientStorage.h"

#include "PartyStorage.h"

template<>
const RecordDescription<Client> &recordDescription<Client>()
{
    using R = Client;
    static const RecordDescription<R> description(
        QStringLiteral("Client"),
        partyFields<R>({
            field("accountType", &R::accountType),
            field("defaultInvoiceType", &R::defaultInvoiceType),
        }),
        partyIndexes());
    return description;
}
