// The products pane driven like a cashier and a barcode reader: scans ending in Enter, Tab
// or CR LF, the result list, the variant picker and the amount dialog.
#include "PosScreenFixture.h"

#include "pos/screens/cart/FloatingList.h"
#include "pos/screens/cart/ProductSearchPane.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Plays a cashier and a barcode reader at the search field and checks the cart lines, the click
// sound, the field's text and the focus. scan() types a code and finishes it with one of these
// endings, while other tests press single keys to reach the result list. Additions that need a
// choice or an amount open a modal dialog, so its handler is registered before the key press or
// call that opens it. Once that call returns the dialog is gone, and the test can check what it
// left behind.
enum class Ending { Enter, Tab, CrLf };

// Types the code a few milliseconds per key, as a reader does, and ends it.
void scan(QLineEdit *field, const QString &code, Ending ending)
{
    QTest::keyClicks(field, code, Qt::NoModifier, 3);
    switch (ending) {
    case Ending::Enter:
        QTest::keyClick(field, Qt::Key_Return);
        break;
    case Ending::Tab:
        QTest::keyClick(field, Qt::Key_Tab);
        break;
    case Ending::CrLf: {
        // A reader sending CR LF produces two key presses, Return and then Enter, each with its
        // own text. sendEvent delivers them at once, so both are handled before scan() returns.
        // The second meets a field already emptied and must not add the product again.
        QKeyEvent cr(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(field, &cr);
        QKeyEvent lf(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QStringLiteral("\n"));
        QApplication::sendEvent(field, &lf);
        break;
    }
    }
}

// Closes whatever dialog an addition opened, and tells whether there was one.
struct DialogWatch
{
    bool opened = false;
    void arm()
    {
        // The lambda holds this, so the watch must live until the 20 ms are over. A modal dialog
        // runs its own event loop, which lets the timer fire while one is open.
        QTimer::singleShot(20, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                opened = true;
                dialog->close();
            }
        });
    }
};

// The search field holds the screen's keyboard focus (the offscreen platform does not give a
// window back its activation when a dialog closes, so the window's focus widget is asked).
bool searchFocused(PosScreenFixture &f)
{
    return f.screen->focusWidget() == f.searchField();
}

// A line without a variant gives an empty string, so the data rows can write QString() for "the
// product itself".
QString skuOf(const CartLine &line)
{
    return line.variant ? line.variant->sku : QString();
}

} // namespace

class PosSearchPaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scans_data()
    {
        QTest::addColumn<QString>("code");
        // The ending travels as an int, and scans() casts it back to Ending.
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("sku");

        QTest::newRow("barcode with blanks") << QStringLiteral("  7790001 ") << int(Ending::Enter)
                                             << QStringLiteral("Yerba Mate") << QString();
        // REM-M is the barcode of Bolsa and also the sku of a Remera variant. The barcode wins, so
        // no Remera is added.
        QTest::newRow("barcode equal to another product's sku")
            << QStringLiteral("REM-M") << int(Ending::Enter) << QStringLiteral("Bolsa")
            << QString();
        // The code is typed in lower case and the line carries REM-S, so case is ignored in the
        // match and the catalogue's own spelling reaches the cart.
        QTest::newRow("variant sku adds it without asking")
            << QStringLiteral("rem-s") << int(Ending::Enter) << QStringLiteral("Remera")
            << QStringLiteral("REM-S");
        QTest::newRow("unknown code")
            << QStringLiteral("999") << int(Ending::Enter) << QString() << QString();
        // Tab normally moves the focus on, so this row relies on the focus check at the end of
        // scans(): the key must finish the code and leave the cursor in the field.
        QTest::newRow("Tab ends a scan") << QStringLiteral("7790001") << int(Ending::Tab)
                                         << QStringLiteral("Yerba Mate") << QString();
        QTest::newRow("CR LF adds once") << QStringLiteral("7790001") << int(Ending::CrLf)
                                         << QStringLiteral("Yerba Mate") << QString();
        // Gorra is marked as having variants but lists none. There is nothing to pick from, so it
        // goes in as a plain product and no dialog opens.
        QTest::newRow("variants but an empty list")
            << QStringLiteral("7790005") << int(Ending::Enter) << QStringLiteral("Gorra")
            << QString();
    }
    void scans()
    {
        QFETCH(QString, code);
        QFETCH(int, ending);
        QFETCH(QString, product);
        QFETCH(QString, sku);

        PosScreenFixture f;
        f.open();
        DialogWatch watch;
        watch.arm();
        scan(f.searchField(), code, Ending(ending));
        // The wait outlasts the watch's 20 ms timer, so the timer has fired before opened is read
        // and before the watch is destroyed.
        QTest::qWait(40);

        QVERIFY(!watch.opened);
        // An empty product name stands for a code that finds nothing: no line and no sound, though
        // the field is still emptied.
        if (product.isEmpty()) {
            QVERIFY(f.lines().isEmpty());
            QCOMPARE(f.sound.clicks, 0);
        } else {
            QCOMPARE(f.lines().size(), 1);
            QCOMPARE(f.lines().first().product.name, product);
            QCOMPARE(skuOf(f.lines().first()), sku);
            // A code handled twice would show up here as 2.0, or above as a second line.
            QCOMPARE(f.lines().first().quantity, 1.0);
            QCOMPARE(f.sound.clicks, 1);
        }
        QVERIFY(f.searchField()->text().isEmpty());
        QVERIFY(searchFocused(f));
    }

    void enterScansWhileTheListIsOpen()
    {
        PosScreenFixture f;
        f.open();
        QTest::keyClicks(f.searchField(), QStringLiteral("7790001"));
        QVERIFY(f.driver.find<FloatingList>(QStringLiteral("productResults"))->isVisible());
        // No arrow key was pressed, so no row is chosen and Enter takes the text as a code, even
        // though the list is showing.
        QTest::keyClick(f.searchField(), Qt::Key_Return);
        QCOMPARE(f.lines().size(), 1);

        // A typed name is no code: Enter only empties the field.
        QTest::keyClicks(f.searchField(), QStringLiteral("mate"));
        QTest::keyClick(f.searchField(), Qt::Key_Return);
        QCOMPARE(f.lines().size(), 1);
        QVERIFY(f.searchField()->text().isEmpty());
    }

    void arrowsThenEnterChooseAResult()
    {
        PosScreenFixture f;
        f.open();
        QTest::keyClicks(f.searchField(), QStringLiteral("mate"));
        auto *results = f.driver.find<FloatingList>(QStringLiteral("productResults"));
        QCOMPARE(results->model()->rowCount(), 2); // Yerba Mate, Mate de calabaza
        // The first Down reaches Yerba Mate and the second Mate de calabaza. With a row chosen,
        // Enter adds that row, whereas the bare word "mate" would add nothing.
        QTest::keyClick(f.searchField(), Qt::Key_Down);
        QTest::keyClick(f.searchField(), Qt::Key_Down);
        QTest::keyClick(f.searchField(), Qt::Key_Return);
        QCOMPARE(f.lines().size(), 1);
        QCOMPARE(f.lines().first().product.id, f.samples.mate.id);
        QVERIFY(!results->isVisible());
        QVERIFY(f.searchField()->text().isEmpty());
        QVERIFY(searchFocused(f));
    }

    void resultsShowTheirDetails()
    {
        PosScreenFixture f;
        f.open();
        QTest::keyClicks(f.searchField(), QStringLiteral("e"));
        QAbstractItemModel *model =
            f.driver.find<FloatingList>(QStringLiteral("productResults"))->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Yerba Mate"));
        QCOMPARE(model->index(0, 0).data(kDetailRole).toString(),
                 QStringLiteral("SKU: 7790001 | Categ: Almacén | Stock: 10 | Precio: $1500.0"));
        // The variant count is appended only for a product that has variants, as the rows before
        // and after show.
        QCOMPARE(model->index(1, 0).data(kDetailRole).toString(),
                 QStringLiteral(
                     "SKU: 7790002 | Categ: Ropa | Stock: 3 | Precio: $2000.0 • [2 variantes]"));
        // A product without a category shows "Sin categ". That is display text only, and searching
        // for it finds nothing.
        QCOMPARE(model->index(2, 0).data(kDetailRole).toString(),
                 QStringLiteral("SKU: 7790003 | Categ: Sin categ | Stock: 10 | Precio: $2000.0"));
    }

    void pickerCancelKeepsTheName()
    {
        PosScreenFixture f;
        f.open();
        QTest::keyClicks(f.searchField(), QStringLiteral("Remera"));
        bool badgesRight = false;
        // Registered before Enter is pressed, because that key press returns only when the dialog
        // has closed. The results are therefore kept in a variable and checked afterwards.
        PosScreenFixture::onDialog([&](QWidget *dialog) {
            const auto badges = dialog->findChildren<QLabel *>(QStringLiteral("stockBadge"));
            // The size is compared first, so at(0) and at(1) are not reached when there are fewer
            // badges than expected.
            badgesRight = badges.size() == 2 && badges.at(0)->property("inStock").toBool()
                          && !badges.at(1)->property("inStock").toBool()
                          && badges.at(1)->text() == QStringLiteral("Stock: 0");
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
        });
        QTest::keyClick(f.searchField(), Qt::Key_Down);
        QTest::keyClick(f.searchField(), Qt::Key_Return);
        QVERIFY(badgesRight);
        QVERIFY(f.lines().isEmpty());
        // Cancelling differs from adding: the typed name stays, so the cashier can pick again
        // without retyping it, and no click is heard.
        QCOMPARE(f.searchField()->text(), QStringLiteral("Remera"));
        QVERIFY(searchFocused(f));
        QCOMPARE(f.sound.clicks, 0);
    }

    void aVariantWithoutStockCanBeChosen()
    {
        PosScreenFixture f;
        f.open();
        PosScreenFixture::onDialog([](QWidget *dialog) {
            // Cards are numbered from 0, so this is the second variant, REM-M, whose badge reads
            // "Stock: 0" in the picker. Lack of stock is shown but does not block the sale.
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("variantCard_1")),
                              Qt::LeftButton);
        });
        f.screen->productsPane()->addProductToCart(f.samples.remera);
        QCOMPARE(f.lines().size(), 1);
        QCOMPARE(skuOf(f.lines().first()), QStringLiteral("REM-M"));
        QCOMPARE(f.lines().first().unitPrice, 2000.0); // no price of its own: the product's
    }

    void weighedAmountsAddToThePaidLine()
    {
        PosScreenFixture f;
        f.open();
        // The same product is weighed twice. "0,250" uses a decimal comma and means 0.25, so the
        // two rounds give 0.25 + 0.25 = 0.5 on a single line.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClicks(f.searchField(), QStringLiteral("7790003"));
            PosScreenFixture::onDialog([](QWidget *dialog) {
                auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("numberField"));
                // The dialog must start empty each time, or the second amount would be typed
                // behind the first.
                QVERIFY(field->text().isEmpty());
                QTest::keyClicks(field, QStringLiteral("0,250"));
                QTest::keyClick(field, Qt::Key_Return);
            });
            QTest::keyClick(f.searchField(), Qt::Key_Return);
        }
        QCOMPARE(f.lines().size(), 1);
        QCOMPARE(f.lines().first().quantity, 0.5);
        // The sound counts additions, not lines: two clicks for the one line.
        QCOMPARE(f.sound.clicks, 2);
        QVERIFY(searchFocused(f));
    }

    void amountsThatAreNoPositiveNumberKeepTheDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("message");

        // With the comma as decimal mark, the dot can only group thousands, and "23" is no group
        // of three digits. Text that is no number brings the message, while 0 and -1 are numbers
        // and are refused without it.
        QTest::newRow("broken grouping") << QStringLiteral("1.23,5") << true;
        QTest::newRow("letters") << QStringLiteral("abc") << true;
        QTest::newRow("zero") << QStringLiteral("0") << false;
        QTest::newRow("negative") << QStringLiteral("-1") << false;
    }
    void amountsThatAreNoPositiveNumberKeepTheDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, message);

        PosScreenFixture f;
        f.open();
        bool stayedOpen = false;
        bool showedMessage = false;
        PosScreenFixture::onDialog([&](QWidget *dialog) {
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("numberField"));
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            // Both flags are read while the dialog is still up, since Cancel closes it just below.
            stayedOpen = dialog->isVisible();
            showedMessage =
                dialog->findChild<QLabel *>(QStringLiteral("numberMessage"))->isVisible();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
        });
        f.screen->productsPane()->addProductToCart(f.samples.queso);
        // The flag starts false, so this also fails if the dialog never opened. The rows that
        // expect no message need that, as their second flag would be false either way.
        QVERIFY(stayedOpen);
        QCOMPARE(showedMessage, message);
        QVERIFY(f.lines().isEmpty());
        QVERIFY(searchFocused(f));
    }
};

QTEST_MAIN(PosSearchPaneTest)
#include "tst_pos_search_pane.moc"
