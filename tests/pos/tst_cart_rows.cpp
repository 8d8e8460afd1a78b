// The cart's rows, the line dialogs and the client picker.
#include "PosScreenFixture.h"

#include "pos/screens/cart/FloatingList.h"

#include "data/ClientQueries.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Rows are named by their position in the cart, not by product, so after a removal the same index
// can mean another line.
QWidget *row(PosScreenFixture &f, int index)
{
    return f.driver.find<QWidget>(QStringLiteral("cartLine_%1").arg(index));
}

QString rowText(PosScreenFixture &f, int index, const QString &label)
{
    return row(f, index)->findChild<QLabel *>(label)->text();
}

bool rowShows(PosScreenFixture &f, int index, const QString &name)
{
    // Parts that do not apply to a line are hidden but still exist in the row, so the check is for
    // visibility and not for a null pointer.
    return row(f, index)->findChild<QWidget *>(name)->isVisible();
}

// Types into the open number dialog and presses Enter; tells whether it stayed open with the
// red message.
struct TypedInDialog
{
    // Both flags are filled in while the dialog is handled and stay false if none opens.
    bool stayedOpen = false;
    bool message = false;
    // Call this before the click that opens the dialog. The handler keeps a pointer to this
    // object, which must therefore outlive the dialog, while the text is copied.
    void arm(const QString &text)
    {
        PosScreenFixture::onDialog([this, text](QWidget *dialog) {
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("numberField"));
            // The field starts with the line's current value; selecting it makes the typed text
            // replace that value instead of mixing with it.
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
            // Both flags are read before the cancel click below, which closes the dialog and would
            // hide the message.
            stayedOpen = dialog->isVisible();
            message = dialog->findChild<QLabel *>(QStringLiteral("numberMessage"))->isVisible();
            // A refused entry leaves the dialog open, so it is cancelled here to let the test go
            // on to the cart.
            if (stayedOpen)
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                                  Qt::LeftButton);
        });
    }
};

Client client(const QString &name, const QString &document)
{
    Client c = initClient();
    c.name = name;
    c.documentNumber = document;
    c.accountType = QStringLiteral("Responsable Inscripto");
    return c;
}

} // namespace

class CartRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShowTheLine()
    {
        PosScreenFixture f;
        // Offers a mate for the remera, so the bonus line added below matches a live promotion;
        // gifts that no promotion offers are taken out of the cart.
        f.shell.profile().store(
            gift(QStringLiteral("Mate gratis"), f.samples.remera.id, f.samples.mate.id));
        f.promotions.invalidate();
        f.open();
        f.pos.cart().addToCart(f.samples.queso, {}, false, 0.25);
        f.pos.cart().addToCart(f.samples.remera, f.samples.remera.variants->at(0));
        f.pos.cart().addToCart(f.samples.mate, {}, true, 1, QStringLiteral("Mate gratis"));

        // A quantity in Kg is written with three decimals and the unit price with one, while the
        // amount has two: 0.25 x 2000 = 500.
        QCOMPARE(rowText(f, 0, QStringLiteral("lineDetail")), QStringLiteral("0.250 Kg x $2000.0"));
        QCOMPARE(rowText(f, 0, QStringLiteral("lineAmount")), QStringLiteral("$500.00"));
        QVERIFY(!rowShows(f, 0, QStringLiteral("lineFree")));
        QCOMPARE(rowText(f, 1, QStringLiteral("lineTitle")), QStringLiteral("Remera (Talle S)"));
        QCOMPARE(rowText(f, 1, QStringLiteral("lineDetail")),
                 QStringLiteral("1 u x $2500.0 • SKU: REM-S"));

        QVERIFY(rowShows(f, 2, QStringLiteral("lineFree")));
        QCOMPARE(rowText(f, 2, QStringLiteral("lineFree")), QStringLiteral("GRATIS"));
        QCOMPARE(rowText(f, 2, QStringLiteral("lineAmount")), QStringLiteral("$0.00"));
        QCOMPARE(rowText(f, 2, QStringLiteral("lineDetail")),
                 QStringLiteral("1 u • Bonificación (Mate gratis)"));
        // A gift can be removed but not edited: its quantity and price buttons are hidden.
        QVERIFY(!rowShows(f, 2, QStringLiteral("editQuantityButton")));
        QVERIFY(!rowShows(f, 2, QStringLiteral("editPriceButton")));
        QVERIFY(rowShows(f, 2, QStringLiteral("removeLineButton")));
    }

    void aLongNameKeepsItsVariantInSight()
    {
        PosScreenFixture f;
        f.open();
        // Works on a copy, so the long name exists only in this cart line and the fixture's sample
        // stays as it was.
        Product remera = f.samples.remera;
        remera.name =
            QStringLiteral("Remera Básica de Algodón Peinado Premium Manga Larga Cuello Redondo");
        f.pos.cart().addToCart(remera, remera.variants->at(0));
        const QString name = remera.name + QStringLiteral(" (Talle S)");
        auto *title = row(f, 0)->findChild<QLabel *>(QStringLiteral("lineTitle"));
        QCOMPARE(title->text(), name);
        // heightForWidth() is the height the wrapped text needs at the current width. Anything
        // less would cut off the end of the title, which is where the variant stands. The check is
        // repeated for a while because layouts settle through the event loop.
        QTRY_VERIFY(title->height() >= title->heightForWidth(title->width()));
        // The title has to end to the left of the amount, or a long name would run under it.
        QVERIFY(title->geometry().right()
                < row(f, 0)->findChild<QWidget *>(QStringLiteral("lineAmount"))->x());
    }

    void priceEditsNeedTheDiscountRight()
    {
        // These two rights allow selling but not changing a price, so the price button is hidden
        // while the quantity button stays.
        PosScreenFixture f({QStringLiteral("pos.view"), QStringLiteral("pos.sale")});
        f.open();
        f.pos.cart().addToCart(f.samples.yerba);
        QVERIFY(!rowShows(f, 0, QStringLiteral("editPriceButton")));
        QVERIFY(rowShows(f, 0, QStringLiteral("editQuantityButton")));
    }

    // The quantity and price columns hold the line's state after the dialog. It starts as 2 units
    // at 1500, so an entry that changes nothing expects these two values again.
    void lineEdits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("stayedOpen");

        QTest::newRow("quantity with a comma") << QStringLiteral("editQuantityButton")
                                               << QStringLiteral("1,5") << 1.5 << 1500.0 << false;
        // 0 is a readable number, so the dialog closes without a message, but the line keeps its 2
        // units and is not removed.
        QTest::newRow("quantity 0 closes, unchanged")
            << QStringLiteral("editQuantityButton") << QStringLiteral("0") << 2.0 << 1500.0
            << false;
        QTest::newRow("quantity that is no number")
            << QStringLiteral("editQuantityButton") << QStringLiteral("dos") << 2.0 << 1500.0
            << true;
        // The price is stored as typed, minus sign included; it is the line's subtotal that stops
        // at 0.
        QTest::newRow("negative price kept")
            << QStringLiteral("editPriceButton") << QStringLiteral("-10") << 2.0 << -10.0 << false;
        // The dot groups thousands and the comma starts the decimals, so this reads as 1234.5.
        QTest::newRow("price with grouping") << QStringLiteral("editPriceButton")
                                             << QStringLiteral("1.234,5") << 2.0 << 1234.5 << false;
        // A group of two digits is no valid grouping. The entry is refused rather than read as
        // 123.5.
        QTest::newRow("price with broken grouping refused")
            << QStringLiteral("editPriceButton") << QStringLiteral("1.23,5") << 2.0 << 1500.0
            << true;
    }
    void lineEdits()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(bool, stayedOpen);

        PosScreenFixture f;
        f.open();
        f.pos.cart().addToCart(f.samples.yerba, {}, false, 2);
        TypedInDialog dialog;
        dialog.arm(typed);
        QTest::mouseClick(row(f, 0)->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(dialog.stayedOpen, stayedOpen);
        // The message and the open dialog go together: an accepted entry shows none, a refused one
        // must explain itself.
        QCOMPARE(dialog.message, stayedOpen);
        QCOMPARE(f.lines().first().quantity, quantity);
        QCOMPARE(f.lines().first().unitPrice, price);
        // The focus is checked for accepted entries only, not after a cancelled dialog.
        if (!stayedOpen)
            QCOMPARE(f.screen->focusWidget(), f.searchField());
    }

    void dialogsStartFromTheLine()
    {
        PosScreenFixture f;
        f.open();
        f.pos.cart().addToCart(f.samples.queso, {}, false, 0.25);
        QString shown;
        // A handler has to be in place before each click. It reads the field and closes the dialog
        // without entering anything, so the line is unchanged when the second dialog opens.
        PosScreenFixture::onDialog([&shown](QWidget *dialog) {
            shown = dialog->findChild<QLineEdit *>(QStringLiteral("numberField"))->text();
            dialog->close();
        });
        QTest::mouseClick(row(f, 0)->findChild<QToolButton *>(QStringLiteral("editQuantityButton")),
                          Qt::LeftButton);
        // The field shows the plain number, not the row's "0.250" with its fixed decimals.
        QCOMPARE(shown, QStringLiteral("0.25"));
        PosScreenFixture::onDialog([&shown](QWidget *dialog) {
            shown = dialog->findChild<QLineEdit *>(QStringLiteral("numberField"))->text();
            dialog->close();
        });
        QTest::mouseClick(row(f, 0)->findChild<QToolButton *>(QStringLiteral("editPriceButton")),
                          Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("2000.0"));
    }

    void removingALineKeepsTheOthers()
    {
        PosScreenFixture f;
        f.open();
        f.pos.cart().addToCart(f.samples.yerba);
        f.pos.cart().addToCart(f.samples.mate);
        f.pos.cart().addToCart(f.samples.bolsa);
        QTest::mouseClick(row(f, 1)->findChild<QToolButton *>(QStringLiteral("removeLineButton")),
                          Qt::LeftButton);
        QCOMPARE(f.lines().size(), 2);
        // The bolsa moved from index 2 to 1. Both the cart's line and the text of the row at that
        // index are checked, so a row left over from the old order would be noticed.
        QCOMPARE(f.lines().at(1).product.id, f.samples.bolsa.id);
        QCOMPARE(rowText(f, 1, QStringLiteral("lineTitle")), QStringLiteral("Bolsa"));
        QCOMPARE(f.screen->focusWidget(), f.searchField());
    }

    void clientsAreFoundByNameOrDocument_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");

        // Expected names are compared in order, so a row that finds several clients also fixes
        // their sequence.
        QTest::newRow("empty lists everyone")
            << QString() << QStringList{"Ana Pérez", "Bruno Díaz"};
        // The digits lie in the middle of 20-33456789-1, so a match may start anywhere in the
        // document number.
        QTest::newRow("part of a CUIT") << QStringLiteral("3345") << QStringList{"Bruno Díaz"};
        QTest::newRow("name in another case") << QStringLiteral("ana") << QStringList{"Ana Pérez"};
        // With the leading blank no name matches; trimming the text would find Ana Pérez.
        QTest::newRow("blanks are not trimmed") << QStringLiteral(" ana") << QStringList{};
    }
    void clientsAreFoundByNameOrDocument()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);

        PosScreenFixture f;
        f.shell.profile().store(client(QStringLiteral("Ana Pérez"), QStringLiteral("30111222")));
        f.shell.profile().store(
            client(QStringLiteral("Bruno Díaz"), QStringLiteral("20-33456789-1")));
        f.open();
        QLineEdit *field = f.driver.input(QStringLiteral("clientSearchField"));
        field->setFocus();
        // Types nothing in the row with the empty text, so there the focus alone has to bring up
        // the full list.
        QTest::keyClicks(field, typed);
        auto *options = f.driver.find<FloatingList>(QStringLiteral("clientOptions"));
        QStringList names;
        for (int i = 0; i < options->model()->rowCount(); ++i)
            names << options->model()->index(i, 0).data().toString();
        QCOMPARE(names, found);
        // A search without results hides the list instead of leaving an empty box open.
        QCOMPARE(options->isVisible(), !found.isEmpty());
    }

    void choosingAClientShowsItsCard()
    {
        PosScreenFixture f;
        f.shell.profile().store(
            client(QStringLiteral("Bruno Díaz"), QStringLiteral("20-33456789-1")));
        f.open();
        QLineEdit *field = f.driver.input(QStringLiteral("clientSearchField"));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("bru"));
        // Down moves to the first option and Return takes it, so a client can be chosen without
        // the mouse.
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(f.screen->selectedClient()->name, QStringLiteral("Bruno Díaz"));
        QVERIFY(f.driver.find<QWidget>(QStringLiteral("clientCard"))->isVisible());
        QCOMPARE(f.driver.find<QLabel>(QStringLiteral("clientDetails"))->text(),
                 QStringLiteral("Responsable Inscripto | DNI/CUIT: 20-33456789-1"));
        QCOMPARE(f.screen->focusWidget(), f.searchField());

        f.driver.click(QStringLiteral("clearClientButton"));
        QVERIFY(!f.screen->selectedClient());
        // Clearing the client brings the search field back in place of the card.
        QVERIFY(field->isVisible());
        QCOMPARE(f.screen->focusWidget(), f.searchField());
    }

    // The button needs both the installed form and the clients.manage right; each of the last two
    // rows takes away one of them.
    void newClientButtonNeedsItsHookAndTheRight_data()
    {
        QTest::addColumn<bool>("hook");
        QTest::addColumn<bool>("right");

        QTest::newRow("both") << true << true;
        QTest::newRow("without clients.manage") << true << false;
        QTest::newRow("form not installed") << false << true;
    }
    void newClientButtonNeedsItsHookAndTheRight()
    {
        QFETCH(bool, hook);
        QFETCH(bool, right);

        QStringList keys = PosScreenFixture::allKeys();
        if (!right)
            keys.removeAll(QStringLiteral("clients.manage"));
        PosScreenFixture f(keys);
        int opened = 0;
        if (hook) {
            f.pos.hooks().openNewClient = [&opened](PosScreen &,
                                                    const std::function<void()> &closed) {
                ++opened;
                // Reporting the form as closed right away is what lets the test expect the focus
                // back in the search field.
                closed();
            };
        }
        f.open();
        auto *button = f.driver.find<QToolButton>(QStringLiteral("newClientButton"));
        QCOMPARE(button->isVisible(), hook && right);
        // In the rows without the button there is nothing to click, so the test ends once it is
        // known to be hidden.
        if (!button->isVisible())
            return;
        QCOMPARE(button->toolTip(), QStringLiteral("Registrar nuevo cliente"));
        f.driver.click(QStringLiteral("newClientButton"));
        QCOMPARE(opened, 1);
        QCOMPARE(f.screen->focusWidget(), f.searchField());
    }
};

QTEST_MAIN(CartRowsTest)
#include "tst_cart_rows.moc"
