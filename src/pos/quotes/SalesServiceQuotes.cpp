/*
 * Stores cart lines as a new quote and later marks a stored quote as converted to a sale. Each
 * does its writing in one transaction and sends the local change notice after it.
 */
#include "QuoteItems.h"
#include "pos/sales/SalesService.h"

#include "app/LocalChangeNotifier.h"
#include "data/QuoteQueries.h"

#include <QUuid>

Quote SalesService::saveQuote(const QList<CartLine> &lines, const std::optional<Client> &client,
                              const std::optional<QString> &note, double total)
{
    Quote quote = initQuote();
    quote.date = DateTime::now();
    quote.total = total;
    if (client) {
        quote.clientId = client->id;
        quote.clientName = client->name;
    }
    // A note of blanks only counts as no note, and the surrounding blanks of a real one are not
    // stored.
    const QString trimmed = note.value_or(QString()).trimmed();
    if (!trimmed.isEmpty())
        quote.notes = trimmed;
    for (const CartLine &line : lines)
        quote.items.append(quoteItemFromCartLine(line));
    quote.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    quote.lastUpdated = DateTime::now();
    m_db.write([&](WriteTxn &txn) { quoteCollection(m_db).put(txn, quote); });
    notifyLocalChange(QStringLiteral("presupuesto"));
    return quote;
}

void SalesService::markQuoteConverted(qint64 quoteId)
{
    m_db.write([&](WriteTxn &txn) {
        const Collection<Quote> quotes = quoteCollection(m_db);
        // The quote is read again inside the write transaction, so the flag is set on its current
        // content; an id that is not found writes nothing.
        std::optional<Quote> quote = quotes.get(quoteId);
        if (!quote)
            return;
        quote->isConvertedToSale = true;
        quote->isSynced = false;
        quote->lastUpdated = DateTime::now();
        quotes.put(txn, *quote);
    });
    notifyLocalChange(QStringLiteral("presupuesto convertido"));
}
