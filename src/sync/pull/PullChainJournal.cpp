/*
 * Keeps an unfinished pull chain in the preferences as one position entry and a series of numbered
 * parts. Each save compares the chain with what the members remember of the entries, writes only
 * the difference as a new part, and then rewrites the position with the new part count. Loading
 * replays the parts in order and sets the same memory, so that the next save continues from there.
 * A journal that goes on with a kept chain must therefore load it before it saves.
 */
#include "PullChainJournal.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kPosition = QStringLiteral("sync_pull_chain");
const QString kPartPrefix = QStringLiteral("sync_pull_chain_part_");

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Missing text, broken JSON and JSON that is not an object all give none, so load treats them
// alike.
std::optional<QJsonObject> objectOf(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    return document.isObject() ? std::optional<QJsonObject>(document.object()) : std::nullopt;
}

// The rows from the place on, when there are any.
void addRows(QJsonObject &part, const char *name, const QList<QJsonObject> &rows, qsizetype from)
{
    QJsonArray added;
    for (qsizetype i = from; i < rows.size(); ++i)
        added.append(rows[i]);
    if (!added.isEmpty())
        part.insert(QLatin1String(name), added);
}

// Writes just the ids not kept before; a set has no order, so a starting place as in addRows would
// not do.
void addIds(QJsonObject &part, const char *name, const QSet<qint64> &ids, const QSet<qint64> &kept)
{
    QJsonArray added;
    for (const qint64 id : ids) {
        if (!kept.contains(id))
            added.append(id);
    }
    if (!added.isEmpty())
        part.insert(QLatin1String(name), added);
}

// Appends, so reading the parts in ascending order restores the order in which the rows were held.
void takeRows(QList<QJsonObject> &rows, const QJsonObject &part, const char *name)
{
    for (const QJsonValue &row : part.value(QLatin1String(name)).toArray())
        rows.append(row.toObject());
}

// The ids pass through a double, which is exact for whole numbers up to 2^53.
void takeIds(QSet<qint64> &ids, const QJsonObject &part, const char *name)
{
    for (const QJsonValue &id : part.value(QLatin1String(name)).toArray())
        ids.insert(qint64(id.toDouble()));
}

} // namespace

PullChainJournal::PullChainJournal(PreferenceStore &preferences, QString profileId)
    : m_preferences(preferences), m_profileId(std::move(profileId))
{
}

QString PullChainJournal::key(const QString &name) const
{
    return profileKey(m_profileId, name);
}

std::optional<PullChain> PullChainJournal::load()
{
    const std::optional<QJsonObject> position = objectOf(m_preferences.stringValue(key(kPosition)));
    if (!position) {
        // Only the memory is reset. Part entries that may still be stored do no harm to a later
        // load: the next save starts again at part 0 and overwrites each number before a position
        // counts it.
        forget();
        return std::nullopt;
    }
    PullChain chain;
    chain.lastSync = position->value(QLatin1String("last_sync")).toString();
    chain.cursors = position->value(QLatin1String("cursors")).toObject();
    const QJsonValue timestamp = position->value(QLatin1String("server_timestamp"));
    if (timestamp.isString())
        chain.serverTimestamp = timestamp.toString();
    chain.pages = position->value(QLatin1String("pages")).toInt();
    const int parts = position->value(QLatin1String("parts")).toInt();
    for (int i = 0; i < parts; ++i) {
        const std::optional<QJsonObject> part =
            objectOf(m_preferences.stringValue(key(kPartPrefix + QString::number(i))));
        if (!part) {
            // A chain not wholly kept would lose rows: the pull starts over.
            clear();
            return std::nullopt;
        }
        takeRows(chain.heldPayments, *part, "payment_records");
        takeRows(chain.heldAdjustments, *part, "balance_adjustments");
        takeRows(chain.heldSaleItems, *part, "sale_items");
        takeRows(chain.heldMovements, *part, "stock_movements");
        for (const QJsonValue &entry : part->value(QLatin1String("stock_base")).toArray()) {
            const QString syncId = entry.toArray().at(0).toString();
            // The same product may stand in several parts, once for each changed stock. The later
            // part wins, while its place in the order stays that of the first.
            if (!chain.stockBase.contains(syncId))
                chain.stockBaseOrder.append(syncId);
            chain.stockBase.insert(syncId, entry.toArray().at(1).toDouble());
        }
        for (const QJsonValue &entry : part->value(QLatin1String("limited_notes")).toArray())
            chain.limitedNotes.insert(entry.toArray().at(0).toString(),
                                      entry.toArray().at(1).toDouble());
        takeIds(chain.fromRows.clients, *part, "clients");
        takeIds(chain.fromRows.vouchers, *part, "vouchers");
        takeIds(chain.fromRows.drivers, *part, "drivers");
    }
    // Without this the next save would write everything again as new parts.
    remember(chain, parts);
    return chain;
}

void PullChainJournal::save(const PullChain &chain)
{
    QJsonObject part;
    // Held lists are compared by length alone: with 5 payments kept and 8 now held, the rows at 5,
    // 6 and 7 are written. This works as long as the lists only grow at their end between saves.
    addRows(part, "payment_records", chain.heldPayments, m_heldPayments);
    addRows(part, "balance_adjustments", chain.heldAdjustments, m_heldAdjustments);
    addRows(part, "sale_items", chain.heldSaleItems, m_heldSaleItems);
    addRows(part, "stock_movements", chain.heldMovements, m_heldMovements);
    QJsonArray bases;
    for (const QString &syncId : chain.stockBaseOrder) {
        const double stock = chain.stockBase.value(syncId);
        const auto kept = m_stockBase.constFind(syncId);
        // A stock is written again when its figure changed, unlike a limited note, which is
        // written once by its id.
        if (kept == m_stockBase.cend() || *kept != stock)
            bases.append(QJsonArray{syncId, stock});
    }
    if (!bases.isEmpty())
        part.insert(QLatin1String("stock_base"), bases);
    QJsonArray limited;
    for (auto note = chain.limitedNotes.cbegin(); note != chain.limitedNotes.cend(); ++note) {
        if (!m_limitedNotes.contains(note.key()))
            limited.append(QJsonArray{note.key(), note.value()});
    }
    if (!limited.isEmpty())
        part.insert(QLatin1String("limited_notes"), limited);
    addIds(part, "clients", chain.fromRows.clients, m_fromRows.clients);
    addIds(part, "vouchers", chain.fromRows.vouchers, m_fromRows.vouchers);
    addIds(part, "drivers", chain.fromRows.drivers, m_fromRows.drivers);

    // The part first: a position never names a part that is not there.
    const int parts = part.isEmpty() ? m_parts : m_parts + 1;
    // With two parts kept, the new one is number 2 and the position then says 3, so load reads 0
    // to 2. If the process ends between the two writes, the old position still says 2 and part 2
    // is ignored until a save overwrites it.
    if (!part.isEmpty())
        m_preferences.setString(key(kPartPrefix + QString::number(m_parts)), compact(part));
    // A missing timestamp is stored as null, which load's isString check turns back into none.
    const QJsonObject position{
        {QStringLiteral("last_sync"), chain.lastSync},
        {QStringLiteral("cursors"), chain.cursors},
        {QStringLiteral("server_timestamp"),
         chain.serverTimestamp ? QJsonValue(*chain.serverTimestamp) : QJsonValue()},
        {QStringLiteral("pages"), chain.pages},
        {QStringLiteral("parts"), parts}};
    m_preferences.setString(key(kPosition), compact(position));
    remember(chain, parts);
}

void PullChainJournal::clear()
{
    // Most runs' chains end on their first page, with nothing kept.
    if (!m_preferences.contains(key(kPosition)) && m_parts == 0) {
        forget();
        return;
    }
    // The position goes first: if the removal stops halfway, the parts left over belong to no
    // chain, and no position names a part already gone.
    m_preferences.remove(key(kPosition));
    const QString parts = key(kPartPrefix);
    // Goes by the key prefix rather than the remembered count, so parts that this journal never
    // loaded are removed too.
    for (const QString &stored : m_preferences.keys()) {
        if (stored.startsWith(parts))
            m_preferences.remove(stored);
    }
    forget();
}

// Lengths are enough for the lists that grow at their end; stocks, notes and ids need copies to
// compare with.
void PullChainJournal::remember(const PullChain &chain, int parts)
{
    m_parts = parts;
    m_heldPayments = chain.heldPayments.size();
    m_heldAdjustments = chain.heldAdjustments.size();
    m_heldSaleItems = chain.heldSaleItems.size();
    m_heldMovements = chain.heldMovements.size();
    m_stockBase = chain.stockBase;
    m_limitedNotes = chain.limitedNotes;
    m_fromRows = chain.fromRows;
}

void PullChainJournal::forget()
{
    remember(PullChain(), 0);
}

void clearPullChain(PreferenceStore &preferences, const QString &profileId)
{
    // A new journal remembers no parts, so clear goes by the stored position here.
    PullChainJournal(preferences, profileId).clear();
}
