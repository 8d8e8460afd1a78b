// The hub's card coupons: the figures, the status filter, the cards, settling and deleting.

#include "FinanceHubFixture.h"

#include "treasury/screens/finance/CardCouponsTab.h"

#include "data/CardTransactionQueries.h"
#include "ui/ConfirmDialog.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Builds a card coupon in memory. The commission is gross minus net, so the three amounts agree:
// coupon(100, 97.5) carries a commission of 2.50. The rate is always 1.8 and is not derived from
// the amounts, which is why the expected cards below show 1.8% beside both $2.50 and $1.00.
CardTransaction coupon(double gross, double net, const QString &status = QStringLiteral("pending"),
                       const QString &type = QStringLiteral("Crédito"))
{
    // Fields not set below keep their initial values. The card texts rely on that: with no
    // terminal or authorization code given, the card reads "POS" and "S/N".
    CardTransaction c = initCardTransaction();
    c.cardBrand = QStringLiteral("Visa");
    c.cardType = type;
    c.grossAmount = gross;
    c.netAmount = net;
    c.commissionAmount = gross - net;
    c.commissionRate = 1.8;
    c.status = status;
    // Tests that store two coupons move the second one to 9:00, so that it is expected at index 1,
    // below this 10:05 one.
    c.transactionDate = TreasuryFixture::at(10, 5);
    c.estimatedSettlementDate = DateTime::fromLocal(2026, 6, 12);
    return c;
}

} // namespace

// Each test that needs the screen builds its own fixture, so no coupon carries over from one test
// to the next. The usual order is to store the coupons, refresh the hub, open the tab, and only
// then read or click.
class TestFinanceCoupons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void figuresWithoutCoupons();
    void pendingFilterWithOnlySettledCoupons();
    void cardChip_data();
    void cardChip();
    void cardLines();
    void annulledCouponIsNoLongerReceivable();
    void settlingMovesTheNet_data();
    void settlingMovesTheNet();
    void settlingAVanishedCoupon();
    void deleteClosesTheConfirmationFirst();

private:
    // Joins a figure's value label and its note label with a space, so that one comparison covers
    // both, as in "$97.00 1 cupones cobrados". The name is the common prefix of the two object
    // names.
    static QString figure(FinanceHubFixture &f, const QString &name)
    {
        return f.driver().find<QLabel>(name + QStringLiteral("Value"))->text() + QLatin1Char(' ')
               + f.driver().find<QLabel>(name + QStringLiteral("Note"))->text();
    }
};

// With nothing stored, the figures must read as zero amounts and zero counts rather than blanks,
// and the empty notice must be showing.
void TestFinanceCoupons::figuresWithoutCoupons()
{
    FinanceHubFixture f;
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    QCOMPARE(figure(f, QStringLiteral("couponPending")),
             QStringLiteral("$0.00 0 cupones pendientes"));
    QCOMPARE(figure(f, QStringLiteral("couponCommissions")),
             QStringLiteral("$0.00 Costo procesador/tarjetas"));
    QCOMPARE(figure(f, QStringLiteral("couponSettled")),
             QStringLiteral("$0.00 0 cupones cobrados"));
    QCOMPARE(figure(f, QStringLiteral("couponGross")),
             QStringLiteral("$0.00 Total facturado en tarjeta"));
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("couponsEmpty"))->isVisible());
    QCOMPARE(f.driver().find<QPushButton>(QStringLiteral("couponFilter_pending"))->text(),
             QStringLiteral("Pendientes de Acreditación (0)"));
}

// The filter narrows the list but not the figures. With the pending filter on, the list is empty
// while the settled figure still shows the coupon's net of 97, not its gross of 100.
void TestFinanceCoupons::pendingFilterWithOnlySettledCoupons()
{
    FinanceHubFixture f;
    f.store(coupon(100, 97, QStringLiteral("settled")));
    refreshFinanceHub(f.treasury());
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    f.driver().click(QStringLiteral("couponFilter_pending"));
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("couponsEmpty"))->isVisible());
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("couponsEmpty"))->text(),
             QStringLiteral("No hay operaciones con tarjeta con este filtro"));
    QCOMPARE(figure(f, QStringLiteral("couponSettled")),
             QStringLiteral("$97.00 1 cupones cobrados"));
    QCOMPARE(f.driver().find<QPushButton>(QStringLiteral("couponFilter_settled"))->text(),
             QStringLiteral("Acreditados en Banco (1)"));
    // The same coupon turns up under its own filter, which shows that the list was empty because
    // of the filter and not for want of data.
    f.driver().click(QStringLiteral("couponFilter_settled"));
    QCOMPARE(f.cardCount(QStringLiteral("couponsList")), 1);
}

// Installments appear only on credit cards, and an absent number counts as one. The debit row also
// carries 3 installments, to show that they are left out of its chip.
void TestFinanceCoupons::cardChip_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("installments");
    QTest::addColumn<QString>("chip");
    // The cast to qint64 is needed: Qt Test requires the streamed value to have exactly the
    // column's type, and a plain 3 would be an int.
    QTest::newRow("credit") << QStringLiteral("Crédito") << qint64(3)
                            << QStringLiteral("VISA CRÉDITO (3c)");
    QTest::newRow("credit, absent")
        << QStringLiteral("Crédito") << kAbsentInteger << QStringLiteral("VISA CRÉDITO (1c)");
    QTest::newRow("debit") << QStringLiteral("Débito") << qint64(3)
                           << QStringLiteral("VISA DÉBITO");
}

// Calls the chip function directly on a coupon built in memory, so no fixture or window is needed.
void TestFinanceCoupons::cardChip()
{
    QFETCH(QString, type);
    QFETCH(qint64, installments);
    CardTransaction c = coupon(100, 97, QStringLiteral("pending"), type);
    c.installments = installments;
    QTEST(couponCardChip(c), "chip");
}

// Compares the whole text of a pending and a settled card. The client line appears only for the
// coupon that has a client name, and the terminal and authorization of the second card replace the
// fallbacks seen on the first.
void TestFinanceCoupons::cardLines()
{
    FinanceHubFixture f;
    CardTransaction pending = coupon(100, 97.5);
    pending.clientName = QStringLiteral("Ana");
    f.store(pending);
    CardTransaction settled = coupon(50, 49, QStringLiteral("settled"), QStringLiteral("Débito"));
    settled.terminalName = QStringLiteral("Posnet 2");
    settled.authorizationCode = QStringLiteral("A77");
    settled.transactionDate = TreasuryFixture::at(9, 0);
    f.store(settled);
    refreshFinanceHub(f.treasury());
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    QCOMPARE(
        f.cardText(QStringLiteral("couponsList"), 0),
        QStringLiteral("PENDIENTE DE COBRO\nVISA CRÉDITO (1c)\nTerminal: POS | Cupón/Autoriz: S/N\n"
                       "Fecha Operación: 10/06/2026 10:05\nCliente: Ana\nComisión (1.8%): -$2.50\n"
                       "Neto Banco: $97.50\nBruto: $100.00\nAcreditación Est.: 12/06/2026\n"
                       "Acreditar en Banco\nEliminar Registro"));
    // A settled coupon has no settle button.
    QCOMPARE(
        f.cardText(QStringLiteral("couponsList"), 1),
        QStringLiteral(
            "ACREDITADO EN BANCO\nVISA DÉBITO\nTerminal: Posnet 2 | Cupón/Autoriz: A77\n"
            "Fecha Operación: 10/06/2026 09:00\nComisión (1.8%): -$1.00\n"
            "Neto Banco: $49.00\nBruto: $50.00\nAcreditación Est.: 12/06/2026\nEliminar Registro"));
}

// An annulled coupon counts neither as pending nor as settled, yet stays listed with only its
// delete button. The pending figure is therefore 97 and not 97 + 49 = 146.
void TestFinanceCoupons::annulledCouponIsNoLongerReceivable()
{
    FinanceHubFixture f;
    f.store(coupon(100, 97));
    CardTransaction annulled = coupon(50, 49, QStringLiteral("annulled"), QStringLiteral("Débito"));
    annulled.transactionDate = TreasuryFixture::at(9, 0);
    f.store(annulled);
    refreshFinanceHub(f.treasury());
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    QCOMPARE(figure(f, QStringLiteral("couponPending")),
             QStringLiteral("$97.00 1 cupones pendientes"));
    QCOMPARE(figure(f, QStringLiteral("couponSettled")),
             QStringLiteral("$0.00 0 cupones cobrados"));
    // The single entry is the pending coupon's; the annulled one adds no expected income.
    QCOMPARE(f.hubState().cashflowProjection().value().entries.size(), 1);
    QCOMPARE(f.cardText(QStringLiteral("couponsList"), 1),
             QStringLiteral("ANULADO\nVISA DÉBITO\nTerminal: POS | Cupón/Autoriz: S/N\n"
                            "Fecha Operación: 10/06/2026 09:00\nComisión (1.8%): -$1.00\n"
                            "Neto Banco: $49.00\nBruto: $50.00\nAcreditación Est.: 12/06/2026\n"
                            "Eliminar Registro"));
}

// The success message depends on the window size: the 800 pixel wide window gets the shorter text.
void TestFinanceCoupons::settlingMovesTheNet_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("message");
    QTest::newRow("wide") << QSize(1200, 800)
                          << QStringLiteral("¡Cupón marcado como acreditado en cuenta bancaria!");
    QTest::newRow("compact") << QSize(800, 700)
                             << QStringLiteral("¡Cupón marcado como acreditado!");
}

// Settling moves the net of 97 from the pending figure to the settled one and takes the coupon out
// of the cashflow projection, whose entries go from one to none. There is no refresh after the
// click, so the action itself has to bring the figures up to date.
void TestFinanceCoupons::settlingMovesTheNet()
{
    QFETCH(QSize, window);
    FinanceHubFixture f;
    // The returned record is kept for its id, which is used later to look the coupon up in the
    // database.
    const CardTransaction c = f.store(coupon(100, 97));
    f.hub().resize(window);
    // Lets the resize be processed before the tab opens, so that the layout matches the window
    // under test.
    QCoreApplication::processEvents();
    refreshFinanceHub(f.treasury());
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    QCOMPARE(f.hubState().cashflowProjection().value().entries.size(), 1);
    f.clickCard(QStringLiteral("couponsList"), 0, QStringLiteral("settle"));
    QTEST(f.driver().snackText(), "message");
    QCOMPARE(f.driver().snackKind(), SnackKind::Success);
    // Reads the status back from the database, so a change made only on screen would not pass.
    QCOMPARE(cardTransactionCollection(f.db()).get(c.id)->status, QStringLiteral("settled"));
    QCOMPARE(figure(f, QStringLiteral("couponPending")),
             QStringLiteral("$0.00 0 cupones pendientes"));
    QCOMPARE(figure(f, QStringLiteral("couponSettled")),
             QStringLiteral("$97.00 1 cupones cobrados"));
    QVERIFY(f.hubState().cashflowProjection().value().entries.isEmpty());
}

// The coupon disappears while its card is still on screen. Settling it must then report an error
// and drop the stale card from the list.
void TestFinanceCoupons::settlingAVanishedCoupon()
{
    FinanceHubFixture f;
    const CardTransaction c = f.store(coupon(100, 97));
    refreshFinanceHub(f.treasury());
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    // Removes the row straight from the collection after the tab has opened and without a refresh,
    // which leaves the card there to be clicked.
    f.db().write([&](WriteTxn &txn) { cardTransactionCollection(f.db()).remove(txn, c.id); });
    f.clickCard(QStringLiteral("couponsList"), 0, QStringLiteral("settle"));
    QCOMPARE(f.driver().snackText(), QStringLiteral("El cupón ya no existe."));
    QCOMPARE(f.driver().snackKind(), SnackKind::Error);
    QCOMPARE(f.cardCount(QStringLiteral("couponsList")), 0);
}

// The question quotes the gross of 100.50, not the net of 97. The dialog handler has to be
// registered before the click that opens the confirmation.
void TestFinanceCoupons::deleteClosesTheConfirmationFirst()
{
    FinanceHubFixture f;
    f.store(coupon(100.5, 97));
    refreshFinanceHub(f.treasury());
    f.open<CardCouponsTab>(FinanceHubTab::CardCoupons);
    QString question;
    // A QPointer turns null when the dialog is destroyed, so the check on the change signal can
    // run whether the dialog is merely hidden or already deleted.
    QPointer<ConfirmDialog> confirmation;
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        confirmation = dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Eliminar Cupón"));
        // Takes the last label in the dialog as the question, so this depends on the order of the
        // dialog's children.
        question = dialog->findChildren<QLabel *>().last()->text();
        dialog->confirmButton()->click();
    });
    // The delete runs once the confirmation is gone.
    connect(&f.treasury().cardTransactions(), &StateHolderBase::changed, this,
            [&] { QVERIFY(!confirmation || !confirmation->isVisible()); });
    f.clickCard(QStringLiteral("couponsList"), 0, QStringLiteral("delete"));
    QCOMPARE(question, QStringLiteral("¿Deseás eliminar el registro del cupón Visa por $100.50?"));
    QCOMPARE(cardTransactionCollection(f.db()).query().all().size(), 0);
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("couponsEmpty"))->isVisible());
}

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestFinanceCoupons)
#include "tst_finance_coupons.moc"
