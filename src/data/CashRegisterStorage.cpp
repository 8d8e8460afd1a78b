/*
 * Describes how a cash session and the shift figures inside it are stored. The figures have no
 * table of their own: closingFigures holds them as a list within the session, and the embedded
 * description gives the properties of each element. Both descriptions are built on first use and
 * shared by later calls.
 */
#include "CashRegisterStorage.h"

template<>
const EmbeddedDescription<CashShiftFigure> &embeddedDescription<CashShiftFigure>()
{
    using R = CashShiftFigure;
    static const EmbeddedDescription<R> description(QStringLiteral("CashShiftFigure"),
                                                    {
                                                        field("amount", &R::amount),
                                                        field("key", &R::key),
                                                    });
    return description;
}

template<>
const RecordDescription<CashRegister> &recordDescription<CashRegister>()
{
    using R = CashRegister;
    // No field is marked required, so this description does not point out an opening that forgot
    // openedAt or openedBy. The single index is on status, the property
    // filterCashRegistersByStatus() compares.
    static const RecordDescription<R> description(
        QStringLiteral("CashRegister"),
        {
            field("closedAt", &R::closedAt),
            field("closedBy", &R::closedBy),
            field("closingFigures", &R::closingFigures),
            field("difference", &R::difference),
            field("finalExpectedAmount", &R::finalExpectedAmount),
            field("finalRealAmount", &R::finalRealAmount),
            field("initialAmount", &R::initialAmount),
            field("notes", &R::notes),
            field("openedAt", &R::openedAt),
            field("openedBy", &R::openedBy),
            field("status", &R::status),
        },
        {
            {QStringLiteral("status")},
        });
    return description;
}
