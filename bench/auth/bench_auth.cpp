// Secret hashing at the stored count (100,000 iterations) and a PIN login among 10 and 30
// active users, which derives one key per user on the verification pool (wall time).
// QPasswordDigestor is measured as a reference.
#include "app/SecretHashing.h"
#include "app/ShellState.h"

#include "data/CollectionRegistry.h"
#include "data/PreferenceStore.h"
#include "data/storage/TableSchema.h"
#include "data/UserQueries.h"
#include "support/BenchClock.h"

#include <QCoreApplication>
#include <QPasswordDigestor>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times a single hash, a single verification, a reference derivation and a whole PIN login, all
// reported through the same settings: milliseconds, and the aggregates of seven repetitions. The
// login case builds its users in a temporary database before its timed loop, then runs the login
// coroutine to its end in each iteration.
void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

void hashSecretAtStoredCount(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hashSecret(QStringLiteral("9476")));
}
BENCHMARK(hashSecretAtStoredCount)->Apply(configure);

void verifySecretAtStoredCount(benchmark::State &state)
{
    // Hashed once before the loop, so that the time holds verification alone, here with the
    // matching secret.
    const QString stored = hashSecret(QStringLiteral("9476"));
    for (auto _ : state)
        benchmark::DoNotOptimize(verifySecret(QStringLiteral("9476"), stored));
}
BENCHMARK(verifySecretAtStoredCount)->Apply(configure);

void qtPasswordDigestorReference(benchmark::State &state)
{
    // A fixed salt of 16 bytes, so no salt generation enters the reference time.
    const QByteArray salt = QByteArrayLiteral("0123456789abcdef");
    for (auto _ : state) {
        // Uses the application's own iteration constant, so the reference follows if that count
        // changes.
        benchmark::DoNotOptimize(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "9476", salt,
                                                                   kSecretIterations, 32));
    }
}
BENCHMARK(qtPasswordDigestorReference)->Apply(configure);

void pinLoginAmongActiveUsers(benchmark::State &state)
{
    const int activeUsers = int(state.range(0));
    // Declared before the stores that keep files in it, so it is destroyed after them.
    QTemporaryDir dir;
    // The login forgets failed attempts in the preferences: a store of its own.
    PreferenceStore preferences(dir.filePath(QStringLiteral("preferencias.sqlite")));
    // The instance points at a local object, so it has to be cleared before this function returns;
    // otherwise the next user of the instance would reach a destroyed store.
    PreferenceStore::setInstance(&preferences);
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
    ensureRegisteredCollections(*db);
    db->write([&](WriteTxn &txn) {
        for (int i = 0; i < activeUsers; ++i) {
            User user = initUser();
            user.name = QStringLiteral("Cajero %1").arg(i);
            user.email = QStringLiteral("cajero%1@negocio.test").arg(i);
            user.role = QStringLiteral("CAJERO");
            // PINs are distinct: 10 users get 1000 to 1009. Each costs a full hash, which is paid
            // in this untimed setup.
            user.pinCode = hashSecret(QString::number(1000 + i));
            userCollection(*db).put(txn, user);
        }
    });
    ShellState shell(*db);
    // The PIN of the user stored last: 1009 among 10 users, 1029 among 30.
    const QString lastPin = QString::number(1000 + activeUsers - 1);
    for (auto _ : state) {
        // Blocks until the coroutine ends. A login that finds no user is marked as an error, so
        // its time is not taken for a valid result.
        if (!QCoro::waitFor(shell.users().findUserByPin(lastPin)).user)
            state.SkipWithError("the PIN did not log in");
    }
    PreferenceStore::setInstance(nullptr);
}
// Real time is needed because the derivations run on pool threads, whose work the main thread's
// processor time would leave out.
BENCHMARK(pinLoginAmongActiveUsers)->Apply(configure)->UseRealTime()->Arg(10)->Arg(30);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // The PIN login awaits its pool through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // A mistyped option ends the program with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
