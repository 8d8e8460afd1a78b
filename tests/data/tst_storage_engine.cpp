// The storage rules every collection relies on, shown on a small record of its own.
#include "support/DamagedDatabaseFile.h"

#include "data/storage/Collection.h"
#include "data/storage/Database.h"
#include "data/storage/SteppedWrite.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <ctime>
#include <functional>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An element of the list inside Sample. Both members are optional, so a Tag{} holds nothing and
// still has to survive as an element.
struct Tag
{
    std::optional<QString> label;
    std::optional<qint64> weight;
};

// Covers the kinds of property the tests need: text, integer, date, flag, list, real and embedded
// records. Some can be absent through std::optional, while total uses a marker value instead.
struct Sample
{
    qint64 id = kAutoId;
    QString code;
    std::optional<qint64> count;
    DateTime date;
    bool flag = false;
    std::optional<QStringList> names;
    std::optional<double> ratio;
    std::optional<QString> syncId;
    std::optional<QList<Tag>> tags;
    qint64 total = kAbsentInteger;
};

// While it lives, files are checked as for an ordinary user even when the tests run as root,
// so that read-only modes take effect.
class AsOrdinaryUser
{
public:
    // Remembers whether the process began as root. For an ordinary user both the constructor and
    // the destructor do nothing.
    AsOrdinaryUser() : m_root(geteuid() == 0)
    {
        if (m_root) {
            // These Linux calls change just the ids used for file access. When the file user id
            // leaves 0, the kernel also drops root's power to pass over file modes. The effective
            // user stays root, so the destructor can switch back.
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~AsOrdinaryUser()
    {
        if (m_root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    // A copy's destructor would give root's file access back while the first object still counts
    // on being without it.
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool m_root;
};

} // namespace

// Declaring the two types to Qt lets test data rows carry them through addColumn and QFETCH.
Q_DECLARE_METATYPE(QueryCondition)
Q_DECLARE_METATYPE(Sample)

template<>
const EmbeddedDescription<Tag> &embeddedDescription<Tag>()
{
    // The description is built on first use and kept for the rest of the run, so the returned
    // reference stays valid.
    static const EmbeddedDescription<Tag> d(QStringLiteral("Tag"), {
        field("label", &Tag::label),
        field("weight", &Tag::weight),
    });
    return d;
}

template<>
const RecordDescription<Sample> &recordDescription<Sample>()
{
    using R = Sample;
    // The order of the fields sets their property ids, from 0 for code to 8 for total, and the
    // property id tests rely on it. The last argument asks for unique indexes on code and syncId.
    // The syncId option makes an empty text count as absent, so it does not take up a unique
    // value.
    static const RecordDescription<R> d(QStringLiteral("Sample"), {
        field("code", &R::code),
        field("count", &R::count),
        field("date", &R::date),
        field("flag", &R::flag),
        field("names", &R::names),
        field("ratio", &R::ratio),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("tags", &R::tags),
        field("total", &R::total),
    }, {{QStringLiteral("code"), true}, {QStringLiteral("syncId"), true}});
    return d;
}

// The tests use one database file, opened before each of them and closed after it. They work
// through the collection of Sample records and drop to plain SQL where the stored form itself
// matters, such as NULL columns or older tables.
class TestStorageEngine : public QObject
{
    Q_OBJECT

private:
    // The folder lasts as long as the test object. It is declared before the database, so the
    // database is closed before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;

    Collection<Sample> samples() { return Collection<Sample>(*m_db); }

    // Every property as stored, in one line; "null" for NULL.
    static QString storedForm(const Sample &s)
    {
        // Goes through the record's own description, so a property added to it is compared too.
        // The id is not part of the line. A failed comparison shows the two records value by
        // value.
        const RecordDescription<Sample> &description = recordDescription<Sample>();
        QStringList values;
        for (int i = 0; i < int(description.fields().size()); ++i) {
            const QVariant value = description.readProperty(s, i);
            values << (value.isNull() ? QStringLiteral("null") : value.toString());
        }
        return values.join(QLatin1Char('|'));
    }

    // The flag stays false so that a row below can turn it on. The date ends in a single
    // microsecond, which shows any loss of precision.
    static Sample everyPropertySet()
    {
        Sample s;
        s.code = QStringLiteral("a");
        s.count = 5;
        s.date = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'001);
        s.names = QStringList{QStringLiteral("x")};
        s.ratio = 0.5;
        s.syncId = QStringLiteral("s1");
        s.tags = QList<Tag>{Tag{QStringLiteral("t"), 1}};
        s.total = 7;
        return s;
    }

    Sample stored(const QString &code)
    {
        Sample s;
        s.code = code;
        // The put writes the assigned id into s before it is returned. The write has committed by
        // then, so callers can look the record up at once.
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        return s;
    }

private Q_SLOTS:
    void init()
    {
        m_db = Database::open(m_dir.filePath(QStringLiteral("engine.sqlite")));
        // The file outlives each test, so the table is dropped and made again. This also clears
        // away the older table layouts that some tests create.
        m_db->exec(QStringLiteral("DROP TABLE IF EXISTS \"Sample\""));
        m_db->ensureTable(recordDescription<Sample>().schema());
    }

    void cleanup() { m_db.reset(); }

    void automaticIdIsAssignedAndStoringAgainReplaces()
    {
        Sample s = stored(QStringLiteral("a"));
        QVERIFY(s.id != kAutoId);
        // The record now has an id, so the second put replaces the stored one instead of adding
        // another. The count stays at 1.
        s.code = QStringLiteral("b");
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        QCOMPARE(samples().count(), 1);
        QCOMPARE(samples().get(s.id)->code, QStringLiteral("b"));
    }

    void storingAgainWritesEveryChangedValue()
    {
        Sample s;
        s.code = QStringLiteral("a");
        s.count = 5;
        s.names = QStringList{QStringLiteral("x")};
        s.ratio = 0.5;
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        // The second put has to clear a value, empty a list and set a flag at once, while the
        // untouched ratio and code stay the same.
        s.count.reset();
        s.names = QStringList();
        s.flag = true;
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        Sample back = *samples().get(s.id);
        QVERIFY(!back.count);
        QCOMPARE(back.names, std::optional<QStringList>(QStringList()));
        QVERIFY(back.flag);
        QCOMPARE(back.ratio, std::optional<double>(0.5));
        QCOMPARE(back.code, QStringLiteral("a"));
        // Storing it unchanged keeps it as it is.
        m_db->write([&](WriteTxn &txn) { samples().put(txn, back); });
        QCOMPARE(samples().get(s.id)->names, std::optional<QStringList>(QStringList()));
    }

    void updateWritesWhatDiffersFromTheStoredRecord_data()
    {
        QTest::addColumn<Sample>("changed");
        QTest::addColumn<Sample>("expected"); // as it reads back
        const Sample base = everyPropertySet();
        // Copies the full record and applies one change to the copy, so that each row differs from
        // what is stored in a single property.
        const auto with = [&base](const std::function<void(Sample &)> &change) {
            Sample s = base;
            change(s);
            return s;
        };
        // For most rows the record reads back just as it was changed, so the same record serves as
        // input and as expectation.
        const auto row = [](const char *name, const Sample &changed) {
            QTest::newRow(name) << changed << changed;
        };
        row("nothing", base);
        row("text", with([](Sample &s) { s.code = QStringLiteral("b"); }));
        row("present to absent", with([](Sample &s) { s.count.reset(); }));
        row("integer to its absent marker", with([](Sample &s) { s.total = kAbsentInteger; }));
        row("date by a microsecond", with([](Sample &s) { s.date = s.date.addMicroseconds(1); }));
        row("flag", with([](Sample &s) { s.flag = true; }));
        row("list emptied", with([](Sample &s) { s.names = QStringList(); }));
        row("list absent", with([](Sample &s) { s.names.reset(); }));
        row("an embedded element", with([](Sample &s) { (*s.tags)[0].weight = 2; }));
        // NaN has no stored form of its own and reads back as absent, so input and expectation
        // differ here. The row for an emptied syncId follows the same pattern.
        QTest::newRow("real to NaN") << with([](Sample &s) { s.ratio = std::nan(""); })
                                     << with([](Sample &s) { s.ratio.reset(); });
        QTest::newRow("syncId emptied") << with([](Sample &s) { s.syncId = QString(); })
                                        << with([](Sample &s) { s.syncId.reset(); });
    }

    void updateWritesWhatDiffersFromTheStoredRecord()
    {
        QFETCH(Sample, changed);
        QFETCH(Sample, expected);
        Sample s = everyPropertySet();
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        // The rows were made before anything was stored, so they have no id. They take that of the
        // stored record, which the update is to change.
        changed.id = s.id;
        expected.id = s.id;
        // The last argument is the record as it was read. The update compares the changed record
        // with it to find what to write.
        m_db->write([&](WriteTxn &txn) { samples().update(txn, changed, *samples().get(s.id)); });
        QCOMPARE(storedForm(*samples().get(s.id)), storedForm(expected));
    }

    // A record read with some properties only is written back without touching the others.
    void updateLeavesColumnsNotReadAsStored()
    {
        Sample s = everyPropertySet();
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        // The properties left out of the query hold no stored values in this record. They are
        // equal in read and changed, so the update sees no difference in them and leaves their
        // columns alone.
        const Sample read = *samples()
                                 .query()
                                 .onlyProperties({QStringLiteral("code"), QStringLiteral("count")})
                                 .first();
        Sample changed = read;
        changed.count = 6;
        m_db->write([&](WriteTxn &txn) { samples().update(txn, changed, read); });
        // Just the count may differ from the full record. A put in place of the update would have
        // overwritten the other columns with defaults.
        Sample expected = s;
        expected.count = 6;
        QCOMPARE(storedForm(*samples().get(s.id)), storedForm(expected));
    }

    void explicitIdCreatesTheRecordUnderIt()
    {
        Sample s;
        // An id set by the caller is used as it is, even though no record has it yet. Records that
        // exist once can be kept under a known id this way.
        s.id = 1;
        s.code = QStringLiteral("settings");
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        QCOMPARE(s.id, 1);
        QCOMPARE(samples().get(1)->code, QStringLiteral("settings"));
        QVERIFY(!samples().get(2));
    }

    void uniqueViolationKeepsNothingOfTheTransaction()
    {
        const Sample first = stored(QStringLiteral("X"));
        Sample other;
        other.code = QStringLiteral("Y");
        Sample duplicate;
        duplicate.code = QStringLiteral("X");
        try {
            m_db->write([&](WriteTxn &txn) {
                // This record is valid and is written first. It has to disappear together with the
                // duplicate, since the failure undoes the whole transaction.
                samples().put(txn, other);
                samples().put(txn, duplicate);
            });
            QFAIL("a second record with the same unique value was stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Sample.code"));
        }
        QCOMPARE(samples().count(), 1);
        QCOMPARE(samples().get(first.id)->code, QStringLiteral("X"));
        // An upsert under an explicit id must not remove the record holding the value either.
        Sample replacing;
        // The id is free but the code is taken. A replace that gives way on any conflict would
        // delete the first record to make room; the store has to fail instead.
        replacing.id = first.id + 100;
        replacing.code = QStringLiteral("X");
        QVERIFY_THROWS_EXCEPTION(UniqueViolation,
                                 m_db->write([&](WriteTxn &txn) { samples().put(txn, replacing); }));
        QVERIFY(samples().get(first.id));
    }

    void uniqueTextsDifferingInCaseAreDistinct()
    {
        stored(QStringLiteral("abc"));
        stored(QStringLiteral("ABC"));
        QCOMPARE(samples().count(), 2);
    }

    // An absent syncId is a NULL in the column, and SQLite's unique indexes let NULL repeat. The
    // two empty texts are stored the same way, so all three records fit.
    void emptyAndAbsentSyncIdsMayRepeat()
    {
        Sample a, b, c;
        a.code = QStringLiteral("1");
        a.syncId = QString();
        b.code = QStringLiteral("2");
        b.syncId = QStringLiteral("");
        c.code = QStringLiteral("3");
        m_db->write([&](WriteTxn &txn) {
            samples().put(txn, a);
            samples().put(txn, b);
            samples().put(txn, c);
        });
        QCOMPARE(samples().count(), 3);
    }

    void listsKeepAbsentAndEmptyApart_data()
    {
        QTest::addColumn<std::optional<QStringList>>("names");
        QTest::addColumn<std::optional<QList<Tag>>>("tags");
        QTest::newRow("absent") << std::optional<QStringList>() << std::optional<QList<Tag>>();
        QTest::newRow("empty") << std::optional<QStringList>(QStringList())
                               << std::optional<QList<Tag>>(QList<Tag>());
        // The elements are out of order with an empty text between them, and the second tag has
        // neither member set. Sorting the list or dropping empty elements would show.
        QTest::newRow("elements")
            << std::optional<QStringList>(QStringList{QStringLiteral("b"), QString(), QStringLiteral("a")})
            << std::optional<QList<Tag>>(QList<Tag>{Tag{QStringLiteral("x"), 3}, Tag{}});
    }

    void listsKeepAbsentAndEmptyApart()
    {
        QFETCH(std::optional<QStringList>, names);
        QFETCH(std::optional<QList<Tag>>, tags);
        Sample s;
        s.code = QStringLiteral("lists");
        s.names = names;
        s.tags = tags;
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        const Sample back = *samples().get(s.id);
        // Presence is compared first, so the dereferences below are reached when both sides hold a
        // list.
        QCOMPARE(back.names.has_value(), names.has_value());
        QCOMPARE(back.tags.has_value(), tags.has_value());
        if (names)
            QCOMPARE(*back.names, *names);
        if (tags) {
            QCOMPARE(back.tags->size(), tags->size());
            // Tag has no comparison operator, so the elements are compared member by member.
            for (qsizetype i = 0; i < tags->size(); ++i) {
                QCOMPARE(back.tags->at(i).label, tags->at(i).label);
                QCOMPARE(back.tags->at(i).weight, tags->at(i).weight);
            }
        }
    }

    void absentMarkersReadBackAbsent()
    {
        Sample s;
        s.code = QStringLiteral("markers");
        // The optionals hold a value here, but it is the marker for absence, or NaN for the real.
        // Storage treats these as absent, also inside an embedded element.
        s.count = kAbsentInteger;
        s.ratio = std::nan("");
        s.tags = QList<Tag>{Tag{std::nullopt, kAbsentInteger}};
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        const Sample back = *samples().get(s.id);
        QVERIFY(!back.count);
        QVERIFY(!back.ratio);
        QVERIFY(!back.tags->at(0).weight);
    }

    void nullColumnsReadTheAbsentValueDefaults()
    {
        // Just the id is given, so the other columns are NULL. Properties that cannot be absent
        // have to read as an empty text, false, the marker or the epoch.
        m_db->exec(QStringLiteral("INSERT INTO \"Sample\" (\"id\") VALUES (7)"));
        const Sample back = *samples().get(7);
        QCOMPARE(back.code, QString());
        QCOMPARE(back.flag, false);
        QCOMPARE(back.total, kAbsentInteger);
        QCOMPARE(back.date, DateTime::fromMicrosecondsSinceEpoch(0));
        QVERIFY(!back.names && !back.tags && !back.count && !back.ratio);
    }

    void dateTimeRoundTripsToTheMicrosecondInLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // Buenos Aires is a whole number of hours from UTC and Kolkata has a half hour in its
        // offset, so a conversion that counts in whole hours would fail in the second.
        QTest::newRow("Buenos Aires") << QByteArray("America/Argentina/Buenos_Aires");
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
    }

    void dateTimeRoundTripsToTheMicrosecondInLocalTime()
    {
        QFETCH(QByteArray, zone);
        const QByteArray oldZone = qgetenv("TZ");
        // tzset makes the C library take up the changed variable. It has to come before the date
        // is built, since fromLocal reads its arguments in the current zone.
        qputenv("TZ", zone);
        tzset();
        const DateTime when = DateTime::fromLocal(2026, 3, 15, 10, 20, 30, 123457);
        Sample s;
        s.code = QStringLiteral("date");
        s.date = when;
        m_db->write([&](WriteTxn &txn) { samples().put(txn, s); });
        const DateTime back = samples().get(s.id)->date;
        QCOMPARE(back, when);
        QCOMPARE(back.toIsoLocal(), QStringLiteral("2026-03-15T10:20:30.123457"));
        // Checks the way to Qt's date type on its own, as it could shift the hour even when the
        // stored value is right.
        QCOMPARE(back.toLocalQDateTime().time().hour(), 10);
        // Stored as UTC microseconds: the column does not depend on the zone.
        StatementHandle raw = m_db->statement(QStringLiteral("SELECT \"date\" FROM \"Sample\""));
        QVERIFY(raw->step());
        QCOMPARE(raw->intValue(0), when.microsecondsSinceEpoch());
        qputenv("TZ", oldZone);
        tzset();
    }

    void nestedWriteTransactionIsAnErrorAndUndoesTheOuter()
    {
        Sample s;
        s.code = QStringLiteral("outer");
        // The inner write throws, and its error leaves the outer function too. The outer
        // transaction therefore rolls back, and its record is gone although it was put before the
        // error.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->write([&](WriteTxn &txn) {
            samples().put(txn, s);
            m_db->write([](WriteTxn &) {});
        }));
        QCOMPARE(samples().count(), 0);
        QVERIFY(!m_db->isInWrite());
    }

    // Actions queued after commit run in order once COMMIT succeeds, are dropped by a
    // rollback, and a failing one still lets the others run and reaches the caller.
    void afterCommitActionsRunOnlyOnceCommitted()
    {
        QStringList ran;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->write([&](WriteTxn &txn) {
            m_db->afterCommit(txn, [&] { ran << QStringLiteral("dropped"); });
            throw DatabaseError(QStringLiteral("falla"));
        }));
        QVERIFY(ran.isEmpty());
        // An empty write that commits shows that the dropped action was not left waiting for the
        // next commit.
        m_db->write([&](WriteTxn &) {});
        QVERIFY(ran.isEmpty());

        m_db->write([&](WriteTxn &txn) {
            m_db->afterCommit(txn, [&] {
                ran << QStringLiteral("first");
                // The write is over when an action runs, so the database no longer counts as being
                // in one.
                QVERIFY(!m_db->isInWrite());
            });
            m_db->afterCommit(txn, [&] { ran << QStringLiteral("second"); });
        });
        QCOMPARE(ran, QStringList({QStringLiteral("first"), QStringLiteral("second")}));

        ran.clear();
        Sample s;
        s.code = QStringLiteral("committed");
        // Two actions fail and a third follows them. The third still runs, and the caller gets the
        // first error, "primero".
        try {
            m_db->write([&](WriteTxn &txn) {
                samples().put(txn, s);
                m_db->afterCommit(txn, [] { throw DatabaseError(QStringLiteral("primero")); });
                m_db->afterCommit(txn, [] { throw DatabaseError(QStringLiteral("segundo")); });
                m_db->afterCommit(txn, [&] { ran << QStringLiteral("third"); });
            });
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("primero"));
        }
        QCOMPARE(ran, QStringList({QStringLiteral("third")}));
        // The record is stored even though write() threw. An error from an action after commit
        // does not mean that the data was undone.
        QCOMPARE(samples().count(), 1);
        QVERIFY(!m_db->isInWrite());

        // Carries the transaction object out of its write. It no longer stands for an open
        // transaction, so queueing an action with it is refused.
        std::optional<WriteTxn> kept;
        m_db->write([&](WriteTxn &txn) { kept.emplace(txn); });
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->afterCommit(*kept, [] {}));
    }

    void writeOutsideATransactionIsAnError()
    {
        std::optional<WriteTxn> kept;
        // Keeps a transaction object beyond its end. Both put and clear have to notice that it is
        // over, since they would otherwise write outside a transaction.
        m_db->write([&](WriteTxn &txn) { kept.emplace(txn); });
        Sample s;
        s.code = QStringLiteral("late");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, samples().put(*kept, s));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, samples().clear(*kept));
        QCOMPARE(samples().count(), 0);
    }

    void readsInsideATransactionSeeItsWrites()
    {
        m_db->write([&](WriteTxn &txn) {
            Sample s;
            s.code = QStringLiteral("seen");
            samples().put(txn, s);
            // The record is not committed yet, but a read on the same connection counts it. Code
            // inside a write can rely on what it has just stored.
            QCOMPARE(samples().count(), 1);
        });
    }

    void deleteAndClear()
    {
        const Sample a = stored(QStringLiteral("a"));
        stored(QStringLiteral("b"));
        bool deleted = false;
        bool deletedAgain = true;
        m_db->write([&](WriteTxn &txn) {
            // remove tells whether there was a record to delete, so the second call with the same
            // id gives false and is not an error.
            deleted = samples().remove(txn, a.id);
            deletedAgain = samples().remove(txn, a.id);
        });
        QVERIFY(deleted);
        QVERIFY(!deletedAgain);
        QCOMPARE(samples().count(), 1);
        // Clearing leaves the id sequence where it was. If a and b had the ids 1 and 2, the next
        // record gets at least 3, although the table is empty.
        m_db->write([&](WriteTxn &txn) { samples().clear(txn); });
        QCOMPARE(samples().count(), 0);
        // Ids of removed records never come back.
        QVERIFY(stored(QStringLiteral("c")).id > a.id + 1);
    }

    void missingColumnsAreAddedAndOldRowsReadByTheAbsentRule()
    {
        m_db->exec(QStringLiteral("DROP TABLE \"Sample\""));
        // Stands for a table from before most properties existed. It has one row and no index on
        // code.
        m_db->exec(QStringLiteral("CREATE TABLE \"Sample\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"code\" TEXT)"));
        m_db->exec(QStringLiteral("INSERT INTO \"Sample\" (\"code\") VALUES ('old')"));
        m_db->ensureTable(recordDescription<Sample>().schema());
        const Sample back = *filterCode(QStringLiteral("old"));
        QCOMPARE(back.total, kAbsentInteger);
        QVERIFY(!back.names);
        // The new indexes also cover rows that were there before, so the old row's code cannot be
        // stored again.
        QVERIFY_THROWS_EXCEPTION(UniqueViolation, stored(QStringLiteral("old")));
    }

    // Closing waits for nothing: it is refused while a write or a read runs, and afterwards
    // every use fails with an error instead of reaching a closed handle.
    void closeFinalisesAndRefusesLaterUse()
    {
        stored(QStringLiteral("a"));
        // The refusal is an error inside the write, so that write ends as well. The database stays
        // open, as the checks below show.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->write([&](WriteTxn &) { m_db->close(); }));
        {
            // A statement that has given a row and is not finished counts as a running read. The
            // block ends its life, so the later close can succeed.
            StatementHandle reading = m_db->statement(QStringLiteral("SELECT code FROM Sample"));
            QVERIFY(reading->step());
            QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->close());
        }
        QVERIFY(m_db->isOpen());
        QCOMPARE(samples().count(), 1);

        m_db->close();
        QVERIFY(!m_db->isOpen());
        // When the last connection closes, SQLite moves the write-ahead log into the main file and
        // deletes it. A log still there would mean a connection or statement was left behind.
        QVERIFY(!QFile::exists(m_db->path() + QStringLiteral("-wal")));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, samples().count());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, stored(QStringLiteral("b")));
        // Closing a closed database does nothing. The path can still be asked for, and the
        // database can be opened again from it.
        m_db->close();
        m_db = Database::open(m_db->path());
        m_db->ensureTable(recordDescription<Sample>().schema());
        QCOMPARE(samples().count(), 1);
    }

    // Rows stored before code, date and flag existed hold NULL there and read back "", the
    // epoch and false; conditions match them as they read back.
    void conditionsMatchOldRowsAsTheyReadBack_data()
    {
        QTest::addColumn<QueryCondition>("condition");
        QTest::addColumn<qint64>("expected"); // of two old rows and one stored now
        const DateTime stamp = DateTime::fromLocal(2025, 6, 1);
        const DateTime epoch = DateTime::fromMicrosecondsSinceEpoch(0);
        const QString code = QStringLiteral("code");
        const QString date = QStringLiteral("date");
        const QString flag = QStringLiteral("flag");
        using C = QueryCondition;
        // The counts are out of three rows. Two old ones have NULL in the flag column, which reads
        // as false, and the new one has true.
        QTest::newRow("flag false") << C::equal(flag, false) << qint64(2);
        QTest::newRow("flag true") << C::equal(flag, true) << qint64(1);
        // A flag can be compared as a number: false is 0 and lies below 1, while true is 1 and is
        // left out because the bound is exclusive.
        QTest::newRow("flag below 1") << C::less(flag, qint64(1), false) << qint64(2);
        QTest::newRow("code empty") << C::equal(code, QString()) << qint64(2);
        // A comparison that ignores case is tried on its own, as it too has to treat NULL as an
        // empty text.
        C anyCase = C::equal(code, QString());
        anyCase.caseSensitive = false;
        QTest::newRow("code empty, any case") << anyCase << qint64(2);
        QTest::newRow("code given") << C::equal(code, QStringLiteral("x")) << qint64(1);
        QTest::newRow("code after empty") << C::greater(code, QString(), false) << qint64(1);
        QTest::newRow("date is the epoch") << C::equal(date, epoch) << qint64(2);
        QTest::newRow("date before") << C::less(date, stamp, false) << qint64(2);
        // The new row's date is the stamp itself, so it matches through the inclusive bound. The
        // old rows read as the epoch and lie before it.
        QTest::newRow("date from") << C::greater(date, stamp, true) << qint64(1);
        QTest::newRow("date within 2025")
            << C::between(date, DateTime::fromLocal(2025, 1, 1), DateTime::fromLocal(2026, 1, 1))
            << qint64(1);
        // The range takes in the start of 1970, so it finds the two old rows and not the one from
        // 2025.
        QTest::newRow("date around the epoch")
            << C::between(date, DateTime::fromLocal(1960, 1, 1), DateTime::fromLocal(1980, 1, 1))
            << qint64(2);
        // Optional and marker values read back absent and compare with nothing.
        QTest::newRow("ratio at most 1")
            << C::less(QStringLiteral("ratio"), 1.0, true) << qint64(0);
        QTest::newRow("total present") << C::present(QStringLiteral("total")) << qint64(1);
    }

    void conditionsMatchOldRowsAsTheyReadBack()
    {
        QFETCH(QueryCondition, condition);
        QFETCH(qint64, expected);
        m_db->exec(QStringLiteral("DROP TABLE \"Sample\""));
        // This table has nothing but an id and a count. ensureTable adds the other columns, and
        // the two rows inserted before that hold NULL in them.
        m_db->exec(QStringLiteral("CREATE TABLE Sample (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  "count INTEGER)"));
        m_db->exec(QStringLiteral("INSERT INTO Sample (count) VALUES (1), (2)"));
        m_db->ensureTable(recordDescription<Sample>().schema());
        Sample now;
        now.code = QStringLiteral("x");
        now.date = DateTime::fromLocal(2025, 6, 1);
        now.flag = true;
        now.ratio = 3;
        now.total = 4;
        m_db->write([&](WriteTxn &txn) { samples().put(txn, now); });
        // Counting and reading are separate ways through a query. Both are checked so that a
        // condition cannot mean one thing in one and something else in the other.
        QCOMPARE(samples().query().where(condition).count(), expected);
        QCOMPARE(samples().query().where(condition).all().size(), expected);
    }

    // A copy is a new owner-only file; an existing file is never written over, and a failed
    // copy leaves nothing.
    void copyIsANewOwnerOnlyFile()
    {
        stored(QStringLiteral("copied"));
        // Under this mask a file created in the usual way can be read by everyone, so the
        // owner-only mode below has to come from copyTo.
        const mode_t oldMask = umask(022);
        // The mask belongs to the whole process. The guard puts it back even when a failed check
        // leaves the slot early.
        const auto restoreMask = qScopeGuard([&] { umask(oldMask); });
        const QString target = m_dir.filePath(QStringLiteral("copia.sqlite"));
        QFile::remove(target);
        m_db->copyTo(target);
        // Qt also reports what the current user may do. Those two bits are masked out, leaving the
        // owner, group and other bits to compare.
        QCOMPARE(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->copyTo(target));
        std::unique_ptr<Database> copy = Database::open(target);
        copy->ensureTable(recordDescription<Sample>().schema());
        QCOMPARE(Collection<Sample>(*copy).count(), 1);
        copy.reset();

        // A copy asked for inside a write fails. The check after it makes sure that no partly made
        // file stays at the target.
        const QString failed = m_dir.filePath(QStringLiteral("fallida.sqlite"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 m_db->write([&](WriteTxn &) { m_db->copyTo(failed); }));
        QVERIFY(!QFile::exists(failed));
    }

    // A text column's view keeps NULL apart from an empty text, holds every byte (an inner
    // NUL too) and gives a number as SQLite writes it.
    void textViewsShowTheStoredBytes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NULL") << QStringLiteral("NULL") << true << QByteArray();
        QTest::newRow("empty") << QStringLiteral("''") << false << QByteArray();
        // The expected bytes are written as two literals because the letter a is a hexadecimal
        // digit. Joined, it would be read as part of the escape before it.
        QTest::newRow("UTF-8") << QStringLiteral("'Ñandú €'") << false
                               << QByteArray("\xC3\x91" "and\xC3\xBA \xE2\x82\xAC");
        // The length of 3 is given because a plain C string would end at the NUL. The view has to
        // hold the byte after it as well.
        QTest::newRow("inner NUL") << QStringLiteral("CAST(x'610062' AS TEXT)") << false
                                   << QByteArray("a\0b", 3);
        QTest::newRow("integer") << QStringLiteral("42") << false << QByteArray("42");
    }

    void textViewsShowTheStoredBytes()
    {
        QFETCH(QString, value);
        QFETCH(bool, isNull);
        QFETCH(QByteArray, bytes);
        // The value is a piece of SQL and not a bound text, so the rows can ask for NULL, a cast
        // or a number.
        StatementHandle select = m_db->statement(QStringLiteral("SELECT ") + value);
        QVERIFY(select->step());
        // The view points at bytes that belong to the statement, so it is used while the statement
        // stands on its row. toByteArray makes a copy to compare.
        const QByteArrayView view = select->textView(0);
        QCOMPARE(view.isNull(), isNull);
        QCOMPARE(view.toByteArray(), bytes);
    }

    // A stepped write's steps commit together: until then the main connection reads none of
    // them, and its own writes are refused at once with the text given.
    void steppedWriteCommitsItsStepsTogether()
    {
        stored(QStringLiteral("antes"));
        SteppedWrite write(*m_db, QStringLiteral("Se está guardando una importación."));
        for (const QString &code : {QStringLiteral("a"), QStringLiteral("b")}) {
            write.step([&](WriteTxn &txn) {
                Sample s;
                s.code = code;
                // The step has to use the database its transaction belongs to. Writes through the
                // main connection are refused as long as the stepped write is open.
                Collection<Sample>(txn.database()).put(txn, s);
            });
            QCOMPARE(samples().count(), 1);
        }
        try {
            stored(QStringLiteral("durante"));
            QFAIL("the main connection wrote inside a held write");
        } catch (const WritesHeld &refused) {
            QCOMPARE(refused.message(), QStringLiteral("Se está guardando una importación."));
        }
        // While the stepped write is open, the database cannot be closed and no second stepped
        // write can begin.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_db->close());
        QVERIFY_THROWS_EXCEPTION(WritesHeld, SteppedWrite(*m_db, QStringLiteral("otra")));
        write.commit();
        QVERIFY(!write.isOpen());
        // One record from before and the two from the steps become visible together. The write
        // that follows shows that the main connection is free again.
        QCOMPARE(samples().count(), 3);
        stored(QStringLiteral("después"));
        QCOMPARE(samples().count(), 4);
    }

    void steppedWriteKeepsNothingUnlessCommitted_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("given up") << "given up";
        QTest::newRow("a step fails") << "a step fails";
        QTest::newRow("a duplicate") << "a duplicate";
    }
    void steppedWriteKeepsNothingUnlessCommitted()
    {
        QFETCH(QString, end);
        stored(QStringLiteral("antes"));
        {
            // The block ends the life of the stepped write. Without a commit, its destruction has
            // to undo the steps and let the main connection write again.
            SteppedWrite write(*m_db, QStringLiteral("ocupada"));
            const auto put = [&write](const QString &code) {
                write.step([&](WriteTxn &txn) {
                    Sample s;
                    s.code = code;
                    Collection<Sample>(txn.database()).put(txn, s);
                });
            };
            put(QStringLiteral("a"));
            if (end == QLatin1String("a step fails")) {
                QVERIFY_THROWS_EXCEPTION(DatabaseError, write.step([](WriteTxn &) {
                    throw DatabaseError(QStringLiteral("disco lleno"));
                }));
            } else if (end == QLatin1String("a duplicate")) {
                // The code "antes" was committed by the main connection before the stepped write
                // began, so the unique index refuses it here.
                QVERIFY_THROWS_EXCEPTION(UniqueViolation, put(QStringLiteral("antes")));
            }
            // A failed step ends the stepped write at once, so it is still open just in the row
            // where nothing failed. A later step on an ended one is an error.
            QCOMPARE(write.isOpen(), end == QLatin1String("given up"));
            if (!write.isOpen())
                QVERIFY_THROWS_EXCEPTION(DatabaseError, put(QStringLiteral("b")));
        }
        // What is left is the record from before. The first step's record is gone in all three
        // cases, although that step itself succeeded.
        QCOMPARE(samples().count(), 1);
        stored(QStringLiteral("después"));
        QCOMPARE(samples().count(), 2);
    }

    // A page cap of 1 GiB would stop every sale after about 550,000 of them.
    void noPageCapBelowSqlitesOwn()
    {
        const auto pragma = [&](const QString &name) {
            StatementHandle value = m_db->statement(QStringLiteral("PRAGMA ") + name);
            value->step();
            return value->intValue(0);
        };
        // The most pages allowed times the page size gives the largest file, which has to reach
        // 2^40 bytes, or 1 TiB. With pages of 4096 bytes that takes at least 268,435,456 pages.
        QVERIFY(pragma(QStringLiteral("max_page_count")) * pragma(QStringLiteral("page_size"))
                >= (qint64(1) << 40));
    }

    // SQLite's common failures reach the user in Spanish, SQLite's own text after it; a file
    // that cannot be written is refused at open.
    void failuresAreToldInSpanish_data()
    {
        QTest::addColumn<QString>("expected");
        const QString readOnly = QStringLiteral("La base de datos es de solo lectura: ");
        QTest::newRow("read-only file") << readOnly;
        QTest::newRow("read-only folder") << readOnly;
        QTest::newRow("read-only folder, new file") << readOnly;
        QTest::newRow("locked by another connection")
            << QStringLiteral("La base de datos está en uso por otro programa: ");
        QTest::newRow("corrupt page") << QStringLiteral("La base de datos está dañada: ");
        QTest::newRow("disk full") << QStringLiteral("No hay espacio en el disco: ");
    }

    void failuresAreToldInSpanish()
    {
        QFETCH(QString, expected);
        // The row's name chooses the failure to bring about, so a name here and the text compared
        // in failureMessage have to be changed together.
        const QByteArray situation = QTest::currentDataTag();
        const QString message = failureMessage(situation);
        // A situation that causes no failure gives an empty message, which fails here too.
        QVERIFY2(message.contains(expected), qPrintable(message));
    }

    // A full disk in the middle of a transaction keeps none of its writes, and the database
    // works again once there is room.
    void fullDiskKeepsNothingOfTheTransaction()
    {
        stored(QStringLiteral("kept"));
        limitToCurrentSize();
        // The write has put some records before it runs out of pages. The count of 1 afterwards
        // shows that none of them stayed.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, writeMoreThanFits());
        QVERIFY(!m_db->isInWrite());
        QCOMPARE(samples().count(), 1);
        // Lifts the limit on the same connection, which then has to store again without being
        // reopened.
        m_db->exec(QStringLiteral("PRAGMA max_page_count=1073741823"));
        stored(QStringLiteral("after"));
        QCOMPARE(samples().count(), 2);
    }

    void unknownPropertyIdIsAnError_data()
    {
        QTest::addColumn<int>("propertyId");
        // Sample has nine properties, with the ids 0 to 8, so 9 is the first one past the end.
        QTest::newRow("past the end") << 9;
        QTest::newRow("negative") << -1;
    }

    void unknownPropertyIdIsAnError()
    {
        QFETCH(int, propertyId);
        const Sample s = stored(QStringLiteral("p"));
        try {
            samples().readStoredProperty(s.id, propertyId);
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id %1").arg(propertyId));
        }
        // Id 0 is code, the first field of the description, so the same call works for a valid id.
        QCOMPARE(samples().readStoredProperty(s.id, 0).toString(), QStringLiteral("p"));
    }

private:
    // A disk that is full at the database's present size.
    void limitToCurrentSize()
    {
        // With the limit set to the number of pages in use, SQLite reports a full disk as soon as
        // a write needs one page more. Space left inside existing pages can still be filled, so a
        // small record may fit.
        StatementHandle pages = m_db->statement(QStringLiteral("PRAGMA page_count"));
        QVERIFY(pages->step());
        m_db->exec(QStringLiteral("PRAGMA max_page_count=%1").arg(pages->intValue(0)));
    }

    void writeMoreThanFits()
    {
        m_db->write([&](WriteTxn &txn) {
            // Each code is 800 to 1000 characters long, about 189,000 in all, and is also held in
            // the unique index. That is far more than the free space of a nearly empty database.
            for (int i = 0; i < 200; ++i) {
                Sample s;
                s.code = QStringLiteral("lleno %1 ").arg(i).repeated(100);
                samples().put(txn, s);
            }
        });
    }

    // Brings about one failure and returns its message (empty when nothing failed).
    QString failureMessage(const QByteArray &situation)
    {
        // The path is taken before the database is closed, as each situation opens the file again
        // in its own way.
        const QString path = m_db->path();
        m_db.reset();
        try {
            if (situation.startsWith("read-only")) {
                // Everyone may read; either the file or the folder admits no writing.
                const QFile::Permissions read = QFile::ReadOwner | QFile::ReadOther;
                const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeOther;
                const QFile::Permissions write = QFile::WriteOwner | QFile::WriteOther;
                const QFile::Permissions folderMode = QFile::permissions(m_dir.path());
                // The guard is created before the switch to an ordinary user and so runs after the
                // switch back. Otherwise a test run by root could not change the modes again.
                const auto restore = qScopeGuard([&] {
                    QFile::setPermissions(m_dir.path(), folderMode);
                    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                });
                const bool file = situation == "read-only file";
                // One of the two is always left writable: for the read-only file it is the folder,
                // by its owner, and for the read-only folder it is the file. The message then has
                // a single cause.
                QFile::setPermissions(path, file ? read : read | write);
                QFile::setPermissions(m_dir.path(),
                                      file ? read | enter | QFile::WriteOwner : read | enter);
                const AsOrdinaryUser ordinary;
                const bool created = situation.endsWith("new file");
                // Opening has to fail by itself, without waiting for a first write. The new file
                // cannot be created in a folder that admits no writing.
                m_db = Database::open(created ? m_dir.filePath(QStringLiteral("nuevo.sqlite"))
                                              : path);
            } else if (situation == "locked by another connection") {
                m_db = Database::open(path);
                // Shortens the wait for the lock to 20 milliseconds, so the test does not sit
                // through a longer one.
                m_db->exec(QStringLiteral("PRAGMA busy_timeout=20"));
                std::unique_ptr<Database> other = Database::open(path);
                // Takes the write lock at once and holds it until the second connection goes away
                // at the end of the branch. The store on the first connection then finds the
                // database in use.
                other->exec(QStringLiteral("BEGIN IMMEDIATE"));
                stored(QStringLiteral("x"));
            } else if (situation == "corrupt page") {
                const QString corrupt = m_dir.filePath(QStringLiteral("corrupt.sqlite"));
                writeDamagedDatabase(corrupt);
                m_db = Database::open(corrupt);
                // Adding up the lengths makes SQLite visit the rows of the table, so the damage is
                // met while reading.
                m_db->exec(QStringLiteral("SELECT count(*), sum(length(x)) FROM junk"));
            } else {
                // The full disk is the last case and has no name check, so a situation with an
                // unknown name would end up here as well.
                m_db = Database::open(path);
                m_db->ensureTable(recordDescription<Sample>().schema());
                limitToCurrentSize();
                writeMoreThanFits();
            }
        } catch (const DatabaseError &e) {
            return e.message();
        }
        return {};
    }

    std::optional<Sample> filterCode(const QString &code)
    {
        return samples().query().where(QueryCondition::equal(QStringLiteral("code"), code)).first();
    }
};

QTEST_GUILESS_MAIN(TestStorageEngine)
#include "tst_storage_engine.moc"
