// Pushes of one product never overlap: requests that arrive meanwhile collapse into one more
// push of the strongest kind, every caller hears the outcome of the push that served it, and
// other products are not held up.

#include "webstore/woo/WooProductPushQueue.h"

#include "data/MessageError.h"

#include <QCoroTimer>
#include <QList>
#include <QTest>
#include <QTimer>

using Kind = WooProductPushQueue::Kind;

namespace {

struct Sent
{
    qint64 productId;
    Kind kind;
    bool force;
};

// A send that takes 30 ms and fails while `failures` says so, recording overlaps.
class SlowShop
{
public:
    QList<Sent> sent;
    QList<QString> failures; // one per send, in order; empty text: success
    int running = 0;
    int overlaps = 0;

    WooProductPushQueue::Send send()
    {
        return [this](qint64 productId, Kind kind, bool force) -> QCoro::Task<> {
            sent.append({productId, kind, force});
            const QString failure = failures.isEmpty() ? QString() : failures.takeFirst();
            if (++running > 1)
                ++overlaps;
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(30);
            co_await timer;
            --running;
            if (!failure.isEmpty())
                throw MessageError(failure);
        };
    }
};

// Runs the push and keeps what its caller heard.
QCoro::Task<> pushAndRecord(WooProductPushQueue &queue, qint64 id, Kind kind, bool force, QString *heard,
                            bool *done)
{
    try {
        co_await queue.push(id, kind, force);
        *heard = QStringLiteral("ok");
    } catch (const MessageError &error) {
        *heard = error.message();
    }
    *done = true;
}

} // namespace

class WooPushQueueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestsMeanwhileCollapseIntoOneMore_data()
    {
        QTest::addColumn<QList<int>>("kinds"); // 0 stock, 1 product, 2 forced product
        QTest::addColumn<int>("followingKind");
        QTest::addColumn<bool>("followingForce");
        QTest::newRow("stock after stock") << QList<int>{0, 0, 0} << 0 << false;
        QTest::newRow("product among stock") << QList<int>{0, 0, 1, 0} << 1 << false;
        QTest::newRow("forced wins") << QList<int>{1, 2, 1} << 1 << true;
    }
    void requestsMeanwhileCollapseIntoOneMore()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, followingKind);
        QFETCH(bool, followingForce);
        SlowShop shop;
        WooProductPushQueue queue(shop.send());
        QList<QString> heard(kinds.size());
        QList<bool> done(kinds.size(), false);
        for (int i = 0; i < kinds.size(); ++i)
            pushAndRecord(queue, 7, kinds[i] == 0 ? Kind::Stock : Kind::Product, kinds[i] == 2, &heard[i],
                          reinterpret_cast<bool *>(&done[i]));
        QTRY_VERIFY(!done.contains(false));
        QCOMPARE(shop.overlaps, 0);
        QCOMPARE(shop.sent.size(), 2);
        QCOMPARE(shop.sent[1].kind, followingKind == 0 ? Kind::Stock : Kind::Product);
        QCOMPARE(shop.sent[1].force, followingForce);
        QCOMPARE(heard, QList<QString>(kinds.size(), QStringLiteral("ok")));
    }

    void eachCallerHearsThePushThatServedIt()
    {
        SlowShop shop;
        shop.failures = {QStringLiteral("primera falló"), QString(), QStringLiteral("tercera falló")};
        WooProductPushQueue queue(shop.send());
        QString first, second, third;
        bool firstDone = false, secondDone = false, thirdDone = false;
        pushAndRecord(queue, 1, Kind::Product, false, &first, &firstDone);
        pushAndRecord(queue, 1, Kind::Stock, false, &second, &secondDone);
        QTRY_VERIFY(firstDone && secondDone);
        QCOMPARE(first, QStringLiteral("primera falló"));
        QCOMPARE(second, QStringLiteral("ok"));

        // The queue is free again: the next push runs on its own.
        pushAndRecord(queue, 1, Kind::Stock, false, &third, &thirdDone);
        QTRY_VERIFY(thirdDone);
        QCOMPARE(third, QStringLiteral("tercera falló"));
        QCOMPARE(shop.sent.size(), 3);
    }

    void otherProductsRunBeside()
    {
        SlowShop shop;
        WooProductPushQueue queue(shop.send());
        QString a, b;
        bool aDone = false, bDone = false;
        pushAndRecord(queue, 1, Kind::Stock, false, &a, &aDone);
        pushAndRecord(queue, 2, Kind::Stock, false, &b, &bDone);
        QCOMPARE(shop.sent.size(), 2);
        QTRY_VERIFY(aDone && bDone);
        QCOMPARE(shop.overlaps, 1);
    }
};

QTEST_MAIN(WooPushQueueTest)
#include "tst_woo_push_queue.moc"
