// The carriers tab, its cards and the add and edit sheets, against the carrier endpoints' fake.

#include "CarrierCloudFixture.h"

#include "support/WidgetDriver.h"

#include "logistics/screens/carriers/AddCarrierSheet.h"
#include "logistics/screens/carriers/CarrierCard.h"
#include "logistics/screens/carriers/CarriersTab.h"
#include "logistics/screens/carriers/EditCarrierSheet.h"
#include "ui/DraggableSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// One active account and one paused, with is_active as 1 or 0. The second has a null service type,
// so the list must also load when that member holds no text.
const QByteArray kTwoCarriers =
    R"([{"id":7,"provider_name":"andreani","display_name":"Andreani Express",
    "default_service_type":"AND-ESTANDAR","is_active":1},
    {"id":8,"provider_name":"correo_argentino","display_name":"Correo","default_service_type":null,"is_active":0}])";

// Types into the named field of the kind's block.
void typeIn(QWidget *sheet, const QString &kind, const QString &field, const QString &text)
{
    // The lookup starts at the kind's block because kinds share field names: Andreani and Correo
    // Argentino both have a password field.
    WidgetDriver block(sheet->findChild<QWidget *>(QStringLiteral("kindBlock_") + kind));
    // Replaces what the field holds, so an empty text clears a prefilled value.
    block.retype(QStringLiteral("credential_") + field, text);
}

// Visibility is taken relative to root, so the result does not depend on root itself being on
// screen, while messages inside a hidden kind block are left out.
QStringList visibleMessages(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root) && label->property("textRole") == QStringLiteral("error"))
            texts.append(label->text());
    return texts;
}

// Returns null once the sheet object is gone from the window. Closing may finish in a later turn
// of the event loop, which is why callers poll for it.
DraggableSheet *openSheet(QWidget &window)
{
    return window.findChild<DraggableSheet *>();
}

// Answers the next modal dialog with the named button.
void answerDialog(const QString &button)
{
    // Has to be called before the action that opens the dialog. The zero timer fires on the next
    // turn of an event loop, which is the dialog's own loop while the opening call blocks.
    QTimer::singleShot(0, [button] {
        QWidget *modal = QApplication::activeModalWidget();
        // A failure here returns from the lambda alone; the test is marked as failed, but the code
        // that opened the dialog carries on.
        QVERIFY(modal);
        QTest::mouseClick(modal->findChild<QPushButton *>(button), Qt::LeftButton);
    });
}

} // namespace

// Each test, and each data row, builds its own CarrierCloudFixture, so the recorded requests start
// empty and their counts belong to that run alone.
class CarrierScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addSheetSendsTheChosenKind_data();
    void addSheetSendsTheChosenKind();
    void addSheetChecksOnlyTheChosenKind();
    void addSheetShowsTheResultAndClosesAfterSuccess();
    void editSheetSendsCredentialsOnlyWhenRenewed_data();
    void editSheetSendsCredentialsOnlyWhenRenewed();
    void editSheetRequiresNameAndRenewedCredentials();
    void tabFollowsTheListAndItsChanges();
    void withoutManageKeyNothingOffersAWrite();
    void sheetsCloseWhenDraggedLow();
};

// The members column is compared as text with the request body, less the account members at its
// start and the closing brace, so the order of the JSON members matters as well.
void CarrierScreensTest::addSheetSendsTheChosenKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed"); // "kind/field=text"
    QTest::addColumn<QString>("members");

    // " ana " is sent trimmed while " p4ss " keeps its spaces, since they may be part of a
    // password. The blank name falls back to the kind's label, and 1706 is sent though nobody
    // typed it.
    QTest::newRow("andreani, empty name, password as typed, postcode prefilled")
        << "andreani"
        << QStringList{"andreani/usuario= ana ", "andreani/password= p4ss ",
                       "andreani/contrato=C-1"}
        << R"("provider_name":"andreani","display_name":"Andreani","service_type":"",)"
           R"("credentials":{"usuario":"ana","password":" p4ss ","contrato":"C-1","postal_origen":"1706"})";
    // An emptied postcode goes out empty; the prefilled 1706 is not put back on saving.
    QTest::newRow("postcode emptied")
        << "andreani"
        << QStringList{"andreani/usuario=a", "andreani/password=p", "andreani/contrato=c",
                       "andreani/postal_origen="}
        << R"("provider_name":"andreani","display_name":"Andreani","service_type":"",)"
           R"("credentials":{"usuario":"a","password":"p","contrato":"c","postal_origen":""})";
    // A kind without credential fields still sends the credentials member, as an empty object.
    QTest::newRow("manual")
        << "manual" << QStringList{}
        << R"("provider_name":"manual","display_name":"Manual / Propio","service_type":"","credentials":{})";
    // Neither field is required when adding this kind; the edit sheet is stricter once renewal is
    // ticked.
    QTest::newRow("custom with empty endpoint and key")
        << "custom" << QStringList{}
        << R"("provider_name":"custom","display_name":"Personalizado","service_type":"",)"
           R"("credentials":{"endpoint_url":"","api_key":""})";
    QTest::newRow("andreani typed, correo chosen and left, only andreani sent")
        << "andreani"
        << QStringList{"andreani/usuario=u", "andreani/password=p", "andreani/contrato=c",
                       "correo_argentino/username=otro"}
        << R"("provider_name":"andreani","display_name":"Andreani","service_type":"",)"
           R"("credentials":{"usuario":"u","password":"p","contrato":"c","postal_origen":"1706"})";
}

void CarrierScreensTest::addSheetSendsTheChosenKind()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, members);
    CarrierCloudFixture f;
    f.answer("[]");
    AddCarrierSheet *sheet = openAddCarrierSheet(&f.window());
    for (const QString &entry : typed) {
        const QString target = entry.section(QLatin1Char('/'), 0, 0);
        sheet->chooseKind(target);
        // Takes the field from between the slash and the first equals sign, and the text from
        // everything after it: "andreani/password= p4ss " gives "password" and " p4ss ". The text
        // may therefore contain further equals signs.
        typeIn(sheet, target, entry.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0),
               entry.section(QLatin1Char('='), 1));
    }
    // The final choice is made with a real click on the chip. In the last row this moves the sheet
    // from Correo Argentino back to Andreani, so the text typed for Correo must stay out of the
    // request.
    QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("kindChip_") + kind),
                      Qt::LeftButton);
    QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("saveCarrierButton")),
                      Qt::LeftButton);
    QTRY_COMPARE(f.posts().size(), 1);
    QCOMPARE(f.posts().first().path, QStringLiteral("/shipping/providers/add"));
    // membersOf indexes all requests and not just the posts, so index 0 also shows that opening
    // the sheet and switching kinds asked the server for nothing.
    QCOMPARE(f.membersOf(0), members);
}

void CarrierScreensTest::addSheetChecksOnlyTheChosenKind()
{
    CarrierCloudFixture f;
    f.answer("[]");
    AddCarrierSheet *sheet = openAddCarrierSheet(&f.window());
    // Correo Argentino chosen with its fields empty, Andreani's filled.
    typeIn(sheet, QStringLiteral("andreani"), QStringLiteral("usuario"), QStringLiteral("u"));
    sheet->chooseKind(QStringLiteral("correo_argentino"));
    // Three spaces are text to the input, so this field tells a check for blanks from a check for
    // an empty string.
    typeIn(sheet, QStringLiteral("correo_argentino"), QStringLiteral("password"),
           QStringLiteral("   "));
    WidgetDriver(sheet).click(QStringLiteral("saveCarrierButton"));
    // Andreani's password and contract are empty too, but its block is not the chosen one and adds
    // no message.
    QCOMPARE(visibleMessages(sheet), QStringList(3, QStringLiteral("Campo requerido")));
    // Gives a request sent by mistake time to reach the server; checked at once, the list would be
    // empty either way.
    QTest::qWait(50);
    QVERIFY(f.server().requests().isEmpty());
    // Back on Andreani its text is still there.
    sheet->chooseKind(QStringLiteral("andreani"));
    QCOMPARE(WidgetDriver(sheet->findChild<QWidget *>(QStringLiteral("kindBlock_andreani")))
                 .input(QStringLiteral("credential_usuario"))
                 ->text(),
             QStringLiteral("u"));
}

void CarrierScreensTest::addSheetShowsTheResultAndClosesAfterSuccess()
{
    CarrierCloudFixture f;
    // The refusal comes with HTTP status 200, so the sheet has to go by the success member and not
    // by the status.
    f.answer("[]", R"({"success":false,"message":"Credenciales inválidas"})");
    AddCarrierSheet *sheet = openAddCarrierSheet(&f.window());
    sheet->chooseKind(QStringLiteral("manual"));
    WidgetDriver driver(sheet);
    driver.type(QStringLiteral("carrierDisplayName"), QStringLiteral("Mi reparto"));
    driver.click(QStringLiteral("saveCarrierButton"));
    QTRY_COMPARE(driver.find<QLabel>(QStringLiteral("carrierMessageText"))->text(),
                 QStringLiteral("Credenciales inválidas"));
    QVERIFY(driver.find<QWidget>(QStringLiteral("carrierMessage"))->isVisible());
    // The button has to work again after a refusal, because the user corrects the data and saves
    // from the same sheet.
    QVERIFY(driver.find<QPushButton>(QStringLiteral("saveCarrierButton"))->isEnabled());
    // Longer than the 1.2 s after which a success closes the sheet, so a sheet that also closed on
    // a refusal would be gone by now.
    QTest::qWait(1300);
    QVERIFY(openSheet(f.window()));
    QCOMPARE(driver.input(QStringLiteral("carrierDisplayName"))->text(),
             QStringLiteral("Mi reparto"));

    // A success without a message: no box, the list reloads, and the sheet closes after 1.2 s.
    f.answer(R"([{"id":1,"provider_name":"manual","display_name":"Mi reparto","is_active":1}])",
             R"({"success":true})");
    driver.click(QStringLiteral("saveCarrierButton"));
    // The new list is observed in the shared carriers state, not in the sheet: it goes from no
    // carriers to one when the reload after the write arrives.
    QTRY_COMPARE(f.carriers().held().value_or(QList<ShippingCarrier>()).size(), 1);
    // The box from the earlier refusal must have been taken down, as this answer brings no text to
    // replace it.
    QVERIFY(!driver.find<QWidget>(QStringLiteral("carrierMessage"))->isVisible());
    QVERIFY(openSheet(f.window()));
    // The default wait would do, but three seconds leave room for the 1.2 s delay on a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(!openSheet(f.window()), 3000);
}

void CarrierScreensTest::editSheetSendsCredentialsOnlyWhenRenewed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("renew");
    QTest::addColumn<QString>("members");

    // Typed credentials are dropped once the box is unticked: the whole credentials member is
    // missing, which differs from sending it empty.
    QTest::newRow("box unticked after typing")
        << "andreani" << false
        << R"("id":7,"display_name":"Andreani Express","default_service_type":"AND-ESTANDAR","is_active":0)";
    // The postcode goes out empty because the edit sheet does not prefill it, unlike the add sheet
    // with its 1706. The user name is trimmed here as well, and the password is not.
    QTest::newRow("ticked, password as typed")
        << "andreani" << true
        << R"("id":7,"display_name":"Andreani Express","default_service_type":"AND-ESTANDAR","is_active":0,)"
           R"("credentials":{"usuario":"u2","password":" p4ss ","contrato":"c2","postal_origen":""})";
    // With no credential fields for this kind, ticking the box adds nothing to the request,
    // whereas the add sheet sends an empty object.
    QTest::newRow("ticked for a manual carrier")
        << "manual" << true
        << R"("id":7,"display_name":"Andreani Express","default_service_type":"AND-ESTANDAR","is_active":0)";
}

void CarrierScreensTest::editSheetSendsCredentialsOnlyWhenRenewed()
{
    QFETCH(QString, kind);
    QFETCH(bool, renew);
    QFETCH(QString, members);
    CarrierCloudFixture f;
    f.answer("[]");
    const ShippingCarrier carrier{7, kind, QStringLiteral("Andreani Express"),
                                  QStringLiteral("AND-ESTANDAR"), true};
    EditCarrierSheet *sheet = openEditCarrierSheet(&f.window(), carrier);
    WidgetDriver driver(sheet);
    QCOMPARE(driver.find<QLabel>(QStringLiteral("editCarrierTitle"))->text(),
             QStringLiteral("Editar Andreani Express"));
    QCOMPARE(driver.input(QStringLiteral("edit_display_name"))->text(), carrier.displayName);
    // The carrier starts active, so one click turns it off; this is where the is_active of 0 in
    // each row comes from.
    driver.find<QAbstractButton>(QStringLiteral("carrierActiveSwitch"))->click();
    // Ticked in every row so that the credentials can be typed; the row's own value is set
    // afterwards, just before saving.
    driver.find<QCheckBox>(QStringLiteral("renewCredentials"))->setChecked(true);
    if (kind == QLatin1String("andreani")) {
        driver.type(QStringLiteral("edit_usuario"), QStringLiteral(" u2 "));
        driver.type(QStringLiteral("edit_password"), QStringLiteral(" p4ss "));
        driver.type(QStringLiteral("edit_contrato"), QStringLiteral("c2"));
    }
    driver.find<QCheckBox>(QStringLiteral("renewCredentials"))->setChecked(renew);
    driver.click(QStringLiteral("saveCarrierChanges"));
    QTRY_COMPARE(f.posts().size(), 1);
    QCOMPARE(f.posts().first().path, QStringLiteral("/shipping/providers/update"));
    QCOMPARE(f.membersOf(0), members);
    // The sheet closes by itself after a successful update, so the wait has to outlast its closing
    // delay.
    QTRY_VERIFY_WITH_TIMEOUT(!openSheet(f.window()), 3000);
}

void CarrierScreensTest::editSheetRequiresNameAndRenewedCredentials()
{
    CarrierCloudFixture f;
    f.answer("[]");
    const ShippingCarrier carrier{5, QStringLiteral("custom"), QStringLiteral("Propio"), QString(),
                                  true};
    EditCarrierSheet *sheet = openEditCarrierSheet(&f.window(), carrier);
    WidgetDriver driver(sheet);
    driver.retype(QStringLiteral("edit_display_name"), QStringLiteral("  "));
    driver.find<QCheckBox>(QStringLiteral("renewCredentials"))->setChecked(true);
    driver.click(QStringLiteral("saveCarrierChanges"));
    // One message for the name, which holds two spaces, and one for each of the two credential
    // fields of this kind: 1 + 2 = 3.
    QCOMPARE(visibleMessages(sheet), QStringList(3, QStringLiteral("Requerido")));
    QTest::qWait(50);
    QVERIFY(f.server().requests().isEmpty());
    // The close button closes without sending.
    driver.click(QStringLiteral("closeEditCarrier"));
    QTRY_VERIFY(!openSheet(f.window()));
    QVERIFY(f.server().requests().isEmpty());
}

void CarrierScreensTest::tabFollowsTheListAndItsChanges()
{
    CarrierCloudFixture f;
    f.answer(kTwoCarriers, R"({"success":true,"message":"Carrier pausado"})");
    // The window is the parent and owns the tab, so the tab goes away with the fixture and is not
    // deleted here.
    auto *tab = new CarriersTab(&f.window());
    tab->resize(900, 800);
    tab->show();
    WidgetDriver driver(tab);
    // The cards exist once the list has arrived. Waiting for the second one makes the plain
    // lookups below valid for both.
    QTRY_VERIFY(tab->findChild<CarrierCard *>(QStringLiteral("carrierCard_8")));
    auto *active = tab->findChild<CarrierCard *>(QStringLiteral("carrierCard_7"));
    auto *paused = tab->findChild<CarrierCard *>(QStringLiteral("carrierCard_8"));
    QCOMPARE(active->findChild<QPushButton *>(QStringLiteral("carrierStatusChip"))->text(),
             QStringLiteral("● Activo"));
    QCOMPARE(paused->findChild<QPushButton *>(QStringLiteral("carrierStatusChip"))->text(),
             QStringLiteral("○ En Pausa"));
    QVERIFY(driver.find<QPushButton>(QStringLiteral("addCarrierButton"))->isVisible());
    // Menu entries are addressed by position: 1 pauses or activates and 3 deletes, so inserting an
    // entry shifts these indexes.
    const QList<QAction *> menu = active->menuButton()->menu()->actions();
    QCOMPARE(menu.at(1)->text(), QStringLiteral("Pausar Carrier"));
    QCOMPARE(paused->menuButton()->menu()->actions().at(1)->text(),
             QStringLiteral("Activar Carrier"));

    // The chip asks for the opposite state; twice before the reload sends it twice.
    QTest::mouseClick(active->findChild<QPushButton *>(QStringLiteral("carrierStatusChip")),
                      Qt::LeftButton);
    QTest::mouseClick(active->findChild<QPushButton *>(QStringLiteral("carrierStatusChip")),
                      Qt::LeftButton);
    QTRY_COMPARE(f.posts().size(), 2);
    // Both clicks start from the loaded state, active, so both ask for 0. If the card flipped its
    // state on the first click, the second would ask for 1 and the bodies would differ.
    QCOMPARE(f.posts().at(0).body, f.posts().at(1).body);
    QVERIFY(f.posts().at(0).body.endsWith(R"("id":7,"is_active":0})"));
    // The text shown is the server's message, not one made up by the tab.
    QTRY_COMPARE(driver.snackText(), QStringLiteral("Carrier pausado"));
    QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Success));

    // Deleting the last account shows the empty state after the reload (once the toggles'
    // reloads are in).
    QTRY_COMPARE(f.server().requests().size() - f.posts().size(), 3);
    // The server records a read before the client has handled its answer, so the state is awaited
    // as well. Otherwise a late answer could bring the old list back after the delete.
    QTRY_VERIFY(f.carriers().phase() == CarriersState::Phase::Ready);
    f.answer("[]", R"({"success":true,"message":"Eliminado"})");
    // Looked up again because the reloads may have replaced the card, which would leave the
    // earlier pointer dangling.
    active = tab->findChild<CarrierCard *>(QStringLiteral("carrierCard_7"));
    // Queued first, since triggering the delete entry opens the dialog that this answers.
    answerDialog(QStringLiteral("confirmDelete"));
    active->menuButton()->menu()->actions().at(3)->trigger();
    // The empty state comes from the reload that follows the delete, which now receives an empty
    // list.
    QTRY_VERIFY(driver.find<QWidget>(QStringLiteral("carriersEmpty"))->isVisible());
    QVERIFY(f.posts().last().path.endsWith(QStringLiteral("/delete")));
    QVERIFY(driver.find<QPushButton>(QStringLiteral("emptyAddCarrier"))->isVisible());
}

void CarrierScreensTest::withoutManageKeyNothingOffersAWrite()
{
    CarrierCloudFixture f({QStringLiteral("shipping.view")});
    f.answer(kTwoCarriers);
    auto *tab = new CarriersTab(&f.window());
    tab->show();
    QTRY_VERIFY(tab->findChild<CarrierCard *>(QStringLiteral("carrierCard_7")));
    auto *card = tab->findChild<CarrierCard *>(QStringLiteral("carrierCard_7"));
    // Without the manage key the menu button is not created at all, while the status chip stays to
    // show the state but cannot be clicked.
    QVERIFY(!card->menuButton());
    QVERIFY(!card->findChild<QPushButton *>(QStringLiteral("carrierStatusChip"))->isEnabled());
    QVERIFY(!tab->findChild<QPushButton *>(QStringLiteral("addCarrierButton")));
    QVERIFY(!tab->findChild<QPushButton *>(QStringLiteral("emptyAddCarrier")));
    QTest::qWait(50);
    // Looks at the posts alone, because loading the list has already made a read request.
    QVERIFY(f.posts().isEmpty());
}

void CarrierScreensTest::sheetsCloseWhenDraggedLow()
{
    CarrierCloudFixture f;
    openAddCarrierSheet(&f.window());
    DraggableSheet *sheet = openSheet(f.window());
    QCOMPARE(sheet->share(), 0.85);
    QWidget *handle = sheet->dragHandle();
    // Turns a share of the 800 pixel high window into a pointer position: 0.85 gives y = 120, 0.6
    // gives 320 and 0.3 gives 560. The local position is worked out again for each event because
    // the handle moves with the panel.
    const auto dragTo = [&](double share, QEvent::Type type) {
        const QPoint at = f.window().mapToGlobal(QPoint(450, int(800 * (1 - share))));
        // On release the left button is the one that caused the event but is no longer held, so
        // the set of pressed buttons is empty.
        QMouseEvent event(type, handle->mapFromGlobal(at), at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    dragTo(0.85, QEvent::MouseButtonPress);
    dragTo(0.99, QEvent::MouseMove);
    dragTo(0.99, QEvent::MouseButtonRelease);
    // Dragged to 0.99, the panel stops at its upper limit of 0.95.
    QCOMPARE(sheet->share(), 0.95);
    dragTo(0.95, QEvent::MouseButtonPress);
    dragTo(0.6, QEvent::MouseButtonRelease);
    // No move event came before this release, so the release position itself has to count. The
    // tolerance of 0.01, or 8 pixels, absorbs rounding to whole pixels.
    QVERIFY(qAbs(sheet->share() - 0.6) < 0.01);
    // Set up before the drag, since a spy records just the signals sent after it is made.
    QSignalSpy dismissed(sheet, &DraggableSheet::dismissed);
    dragTo(0.6, QEvent::MouseButtonPress);
    dragTo(0.3, QEvent::MouseMove);
    dragTo(0.3, QEvent::MouseButtonRelease);
    // Let go at 0.3, the panel is dismissed instead of staying at that height, and the signal
    // comes once.
    QCOMPARE(dismissed.size(), 1);
    QTRY_VERIFY(!openSheet(f.window()));

    // A click on the dimmed window above the panel closes it too; one on the panel does not.
    openEditCarrierSheet(&f.window(), ShippingCarrier{3, QStringLiteral("manual"), QStringLiteral("Propio"),
                                                      QString(), true});
    // The earlier pointer refers to the sheet that has just closed, so the new one is fetched.
    sheet = openSheet(f.window());
    QCOMPARE(sheet->share(), 0.8);
    // At a share of 0.8 the panel begins at y = 160: 700 lies on it and 40 in the dimmed part
    // above.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(450, 700));
    QVERIFY(openSheet(f.window()));
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(450, 40));
    QTRY_VERIFY(!openSheet(f.window()));
    // Covers the whole test: neither dragging, dismissing nor opening a sheet talks to the server,
    // so no answers were set up.
    QVERIFY(f.server().requests().isEmpty());
}

// These tests show real widgets and send mouse events, so they need the full QApplication that
// this macro creates.
QTEST_MAIN(CarrierScreensTest)
#include "tst_carrier_screens.moc"
