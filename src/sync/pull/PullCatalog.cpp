/*
 * Turns pulled catalog rows into local taxonomy items, suppliers, products and clients. Each
 * applier looks for the record the row names, creates it when there is none and the row is not a
 * deletion, and otherwise lets knownRowEffect choose between skipping, removing and writing.
 * Creation ends in settleNewFromRow and a change in settleFromRow, just before the put, so that
 * the stored record carries the row's time and counts as synced. Product stocks and the ids of new
 * clients go into the chain in the context, because they matter beyond the single row.
 */
#include "PullCatalog.h"

#include "catalog/ProductCategories.h"
#include "data/ClientStorage.h"
#include "data/NormalizeName.h"
#include "data/ProductStorage.h"
#include "data/SupplierStorage.h"
#include "data/TaxonomyItemStorage.h"

#include <QUuid>

namespace {

QString localIdOf(const QJsonObject &row)
{
    return rowText(row, "local_id").value_or(QString());
}

// The names of the taxonomy items the row's category ids name; none when the row names none.
std::optional<QStringList> rowCategoryNames(Database &db, const QJsonObject &row)
{
    // A row with "category_local_ids" is read by that list alone, even when it is empty: the
    // result is then an empty list, not none. The single "category_local_id" counts only when the
    // list key is missing. Callers rely on the difference, since an empty list clears a product's
    // categories and none leaves them.
    QStringList ids;
    if (!row.contains(QLatin1String("category_local_ids"))) {
        const std::optional<QString> id = rowText(row, "category_local_id");
        if (!id || id->isEmpty())
            return std::nullopt;
        ids.append(*id);
    } else {
        for (const QString &id : readTextList(rowValue(row, "category_local_ids"))) {
            if (!id.trimmed().isEmpty())
                ids.append(id.trimmed());
        }
    }
    QStringList names;
    for (const QString &id : ids) {
        // An id without a local item gives no name, so a category has to be stored before the
        // products that name it.
        if (const std::optional<TaxonomyItem> item = findBySyncId<TaxonomyItem>(db, id))
            names.append(item->name);
    }
    return names;
}

// None stands both for a missing key and for a list with nothing but blanks; a caller that must
// tell them apart checks for the key itself.
std::optional<QStringList> rowTags(const QJsonObject &row)
{
    QStringList tags;
    for (const QString &tag : readTextList(rowValue(row, "tags"))) {
        if (!tag.trimmed().isEmpty())
            tags.append(tag.trimmed());
    }
    return tags.isEmpty() ? std::nullopt : std::optional<QStringList>(tags);
}

// None also when the row names a supplier that is not stored here, so an update then keeps the
// supplier name the product has.
std::optional<QString> rowSupplierName(Database &db, const QJsonObject &row)
{
    const std::optional<Supplier> supplier =
        findBySyncId<Supplier>(db, rowText(row, "supplier_local_id"));
    return supplier ? std::optional<QString>(supplier->name) : std::nullopt;
}

// The server's stock of a pulled product, kept for the chain's end.
void noteServerStock(PullContext &context, const QString &syncId, const QJsonObject &row)
{
    PullChain &chain = *context.chain;
    // The order list takes each id once, while the hash keeps the latest figure: a product pulled
    // with 5 and later with 8 has one place in the order and a base of 8. A row without a readable
    // stock notes 0.
    if (!chain.stockBase.contains(syncId))
        chain.stockBaseOrder.append(syncId);
    chain.stockBase.insert(syncId, readDouble(rowValue(row, "stock_quantity")).value_or(0));
}

} // namespace

// The sync id wins over the document number. An empty or missing one matches nothing, because both
// finders refuse empty text, so the search goes on to the document or ends with none.
std::optional<qint64> findClientIdForSync(Database &db, const QString &document,
                                          const std::optional<QString> &syncId)
{
    if (const std::optional<Client> client = findBySyncId<Client>(db, syncId))
        return client->id;
    if (const std::optional<Client> client =
            findByText<Client>(db, QStringLiteral("documentNumber"), document.trimmed()))
        return client->id;
    return std::nullopt;
}

bool applyPulledCategory(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<TaxonomyItem> items(db);
    std::optional<TaxonomyItem> item = findBySyncId<TaxonomyItem>(db, localId);
    if (!item) {
        // A deletion of something never stored here leaves no trace.
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        TaxonomyItem created = initTaxonomyItem();
        created.name = rowText(row, "name").value_or(QStringLiteral("Sin nombre"));
        created.normalized = normalizeName(created.name);
        created.type = QStringLiteral("category");
        created.companyId = companyIdValue();
        settleNewFromRow(created, localId, row);
        items.put(txn, created);
        return true;
    }
    // With false, unsent local changes do not hold a row off by themselves; the later time
    // decides. For a record last updated at 1000, a row at 1000 is skipped and one at 1001
    // applies, even over unsent changes.
    const RowEffect effect = knownRowEffect(*item, row, false);
    // A skipped category row still counts unless it is a deletion; skipped supplier and client
    // rows do not count.
    if (effect == RowEffect::skip)
        return !readFlag(rowValue(row, "is_deleted"));
    if (effect == RowEffect::write) {
        // The normalized name is derived from the name, so the two change together. A row without
        // a name leaves both as they are.
        if (const std::optional<QString> name = pulledNonEmptyText(rowValue(row, "name"))) {
            item->name = *name;
            item->normalized = normalizeName(*name);
        }
    }
    // For a removal this is the only change: the record stays in the table with its fields, marked
    // deleted.
    settleFromRow(*item, row, effect);
    items.put(txn, *item);
    return true;
}

bool applyPulledSupplier(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<Supplier> suppliers(db);
    std::optional<Supplier> supplier = findBySyncId<Supplier>(db, localId);
    if (!supplier) {
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        Supplier created = initSupplier();
        // The row's local id fills the document number too, as no other field of the row is read
        // for it.
        created.documentNumber = localId;
        created.name = rowText(row, "name").value_or(QStringLiteral("Sin nombre"));
        created.phone = rowText(row, "contact_info");
        settleNewFromRow(created, localId, row);
        suppliers.put(txn, created);
        return true;
    }
    const RowEffect effect = knownRowEffect(*supplier, row, false);
    if (effect == RowEffect::skip)
        return false;
    if (effect == RowEffect::write) {
        // A missing name keeps the old one, but the phone is taken as it comes: a row without
        // "contact_info" clears it.
        keepWhenNone(supplier->name, rowText(row, "name"));
        supplier->phone = rowText(row, "contact_info");
    }
    settleFromRow(*supplier, row, effect);
    suppliers.put(txn, *supplier);
    return true;
}

bool applyPulledProduct(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<Product> products(db);
    const QString barcode = rowText(row, "barcode").value_or(QString());
    const bool deleted = readFlag(rowValue(row, "is_deleted"));
    std::optional<Product> product = findBySyncId<Product>(db, localId);
    // Falls back to the barcode, so that a product entered here and on another device becomes one
    // record. An empty barcode matches nothing, so products without one are not merged with each
    // other.
    if (!product)
        product = findByText<Product>(db, QStringLiteral("barcode"), barcode);

    if (!product) {
        if (deleted)
            return false;
        Product created = initProduct();
        // A product without a barcode gets a made-up one, "PULL-" and the first eight characters
        // of a random UUID, such as PULL-3f2a9c1b.
        created.barcode = barcode.isEmpty()
                              ? QStringLiteral("PULL-")
                                    + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8)
                              : barcode;
        created.name = rowText(row, "name").value_or(QStringLiteral("Sin nombre"));
        created.description = rowText(row, "description");
        created.costPrice = readDouble(rowValue(row, "cost_price"));
        created.price = readDouble(rowValue(row, "sale_price")).value_or(0);
        // The server's figure is not written here; noteServerStock below hands it to the chain,
        // which settles stock at its end.
        created.stock = 0;
        created.minStock = readDouble(rowValue(row, "min_stock"));
        created.tags = rowTags(row);
        created.supplierName = rowSupplierName(db, row);
        setProductCategories(created, rowCategoryNames(db, row).value_or(QStringList()));
        created.companyId = companyIdValue();
        settleNewFromRow(created, localId, row);
        products.put(txn, created);
        noteServerStock(context, localId, row);
        return true;
    }

    // Matched by barcode: take the row's sync id when no other product holds it.
    if (product->syncId != localId && !findBySyncId<Product>(db, localId))
        product->syncId = localId;
    const RowEffect effect = knownRowEffect(*product, row, false);
    // Noted before the skip is decided, so the server's stock is gathered even from a row whose
    // other fields are too old to apply. It goes under the product's own sync id. Deletions note
    // nothing.
    if (!deleted && product->syncId)
        noteServerStock(context, *product->syncId, row);
    if (effect == RowEffect::skip)
        return !deleted;
    if (effect == RowEffect::write) {
        keepWhenNone(product->name, rowText(row, "name"));
        if (!barcode.isEmpty())
            product->barcode = barcode;
        if (const std::optional<QString> description = rowText(row, "description"))
            product->description = description;
        if (const std::optional<double> cost = readDouble(rowValue(row, "cost_price")))
            product->costPrice = cost;
        keepWhenNone(product->price, readDouble(rowValue(row, "sale_price")));
        if (const std::optional<double> minimum = readDouble(rowValue(row, "min_stock")))
            product->minStock = minimum;
        // The list replaces all categories, and an empty one clears them. A row with only the
        // single id moves that category to the front and keeps the others in their order, dropping
        // its duplicate regardless of case: with Bebidas and Ofertas stored, a row naming ofertas
        // gives ofertas, Bebidas.
        if (row.contains(QLatin1String("category_local_ids"))) {
            setProductCategories(*product, rowCategoryNames(db, row).value_or(QStringList()));
        } else if (const std::optional<QStringList> names = rowCategoryNames(db, row);
                   names && !names->isEmpty()) {
            QStringList merged{names->first()};
            for (const QString &name : productCategories(*product)) {
                if (name.compare(names->first(), Qt::CaseInsensitive) != 0)
                    merged.append(name);
            }
            setProductCategories(*product, merged);
        }
        // The key's presence decides: an empty list clears the tags, a missing key keeps them.
        if (row.contains(QLatin1String("tags")))
            product->tags = rowTags(row);
        if (const std::optional<QString> supplier = rowSupplierName(db, row))
            product->supplierName = supplier;
    }
    settleFromRow(*product, row, effect);
    products.put(txn, *product);
    return true;
}

bool applyPulledClient(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    const QString document = rowText(row, "document_number").value_or(QString()).trimmed();
    // Both are needed: the sync id to recognize the client in later pulls, the document number as
    // the second way to match a client entered here.
    if (localId.isEmpty() || document.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<Client> clients(db);
    const std::optional<qint64> id = findClientIdForSync(db, document, localId);
    std::optional<Client> client = id ? clients.get(*id) : std::nullopt;
    if (id && !client)
        return false;
    if (!client) {
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        Client created = initClient();
        created.documentNumber = document;
        created.name = rowText(row, "name").value_or(QStringLiteral("Cliente"));
        created.address = rowText(row, "address");
        created.zone = rowText(row, "zone");
        created.phone = rowText(row, "phone");
        created.email = rowText(row, "email");
        created.accountType =
            rowText(row, "account_type").value_or(QStringLiteral("Consumidor Final"));
        created.defaultInvoiceType =
            rowText(row, "default_invoice_type").value_or(QStringLiteral("Ticket Interno"));
        // The writer's balance already holds the records that moved it, pulled in this chain.
        created.balance = readDouble(rowValue(row, "balance")).value_or(0);
        settleNewFromRow(created, localId, row);
        clients.put(txn, created);
        // Noted after the put because the chain is plain memory that a savepoint's rollback does
        // not undo: a put that throws leaves no id behind.
        context.chain->fromRows.clients.insert(created.id);
        return true;
    }
    const RowEffect effect = knownRowEffect(*client, row, false);
    if (effect == RowEffect::skip)
        return false;
    if (effect == RowEffect::write) {
        // The number changes only when no client holds the new one. Otherwise the client keeps its
        // old number and still takes the rest of the row.
        if (client->documentNumber != document
            && !findByText<Client>(db, QStringLiteral("documentNumber"), document))
            client->documentNumber = document;
        keepWhenNone(client->name, rowText(row, "name"));
        // Address, zone, phone and email follow the row even when it has none, which clears them;
        // name, account type and invoice type keep their value instead.
        client->address = rowText(row, "address");
        client->zone = rowText(row, "zone");
        client->phone = rowText(row, "phone");
        client->email = rowText(row, "email");
        keepWhenNone(client->accountType, rowText(row, "account_type"));
        keepWhenNone(client->defaultInvoiceType, rowText(row, "default_invoice_type"));
        // The balance moves only by the records that change it, never as a copied total.
        if ((!client->syncId || client->syncId->isEmpty()) && !findBySyncId<Client>(db, localId))
            client->syncId = localId;
    }
    settleFromRow(*client, row, effect);
    clients.put(txn, *client);
    return true;
}
