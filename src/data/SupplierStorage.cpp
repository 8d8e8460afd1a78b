/*
 * Describes how a Supplier is stored: partyFields() receives the two supplier-specific fields
 * listed here, and partyIndexes() supplies the indexes.
 */
#include "SupplierStorage.h"

#include "PartyStorage.h"

template<>
const RecordDescription<Supplier> &recordDescription<Supplier>()
{
    using R = Supplier;
    static const RecordDescription<R> description(
        QStringLiteral("Supplier"),
        partyFields<R>({
            field("aiParsingContext", &R::aiParsingContext),
            field("contactPerson", &R::contactPerson),
        }),
        partyIndexes());
    return description;
}
