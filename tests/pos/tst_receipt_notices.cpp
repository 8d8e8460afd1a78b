// The notices of pending receipts in the main window: one after the other, never over a
// dialog or another message.
#include "pos/screens/checkout/ReceiptNotices.h"

#include "ui/ConfirmDialog.h"
#include "ui/SnackBar.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

class ReceiptNoticesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownOneAfterTheOther();
};

void ReceiptNoticesTest::shownOneAfterTheOther()
{
    QWidget window;
    window.setObjectName(QStringLiteral("mainShell"));
    window.resize(800, 600);
    ReceiptNotices notices;
    // The flag picks the kind of message: true shows as Warning and false as Error, as checked
    // below. The window is not visible yet, so the notice has to wait.
    notices.add(QStringLiteral("primero"), true);
    QVERIFY(!currentSnackBar(&window)); // not shown yet: nothing shows it
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    showSnackBar(&window, QStringLiteral("venta registrada"), SnackKind::Success);
    notices.add(QStringLiteral("segundo"), false);
    // Leaves time for a waiting notice to push in; the sale's message must still be the one on
    // show.
    QTest::qWait(700);
    QCOMPARE(currentSnackBar(&window)->text(), QStringLiteral("venta registrada"));

    hideSnackBar(&window);
    // Hiding a message makes room for the next notice, oldest first. It appears on its own a
    // moment later, hence the polling.
    QTRY_VERIFY(currentSnackBar(&window));
    QCOMPARE(currentSnackBar(&window)->text(), QStringLiteral("primero"));
    QCOMPARE(currentSnackBar(&window)->kind(), SnackKind::Warning);
    hideSnackBar(&window);
    QTRY_VERIFY(currentSnackBar(&window));
    QCOMPARE(currentSnackBar(&window)->text(), QStringLiteral("segundo"));
    QCOMPARE(currentSnackBar(&window)->kind(), SnackKind::Error);
}

QTEST_MAIN(ReceiptNoticesTest)
#include "tst_receipt_notices.moc"
