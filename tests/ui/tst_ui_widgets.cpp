// The styled text field, the taken-amount line, the wheel guard, the screen guide button and the snack bar.
#include "ui/ConfirmDialog.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"
#include "ui/TakenAmountHint.h"
#include "ui/WheelGuard.h"
#include "ui/WrappingButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QTest>
#include <QToolButton>

namespace {

// The button that QLineEdit shows for one of its actions.
QToolButton *buttonFor(QLineEdit *edit, QAction *action)
{
    // QLineEdit makes a tool button for an action added to it and gives no access to it, so the
    // button is found among the children by its default action.
    for (QToolButton *button : edit->findChildren<QToolButton *>()) {
        if (button->defaultAction() == action)
            return button;
    }
    // Null when the action has no button, or is itself null and each button has an action; callers
    // check the result before clicking.
    return nullptr;
}

// Stands in for the program's guides while it lives: the constructor registers the object and the
// destructor sets the instance to null. It does not bring back an earlier instance, so two must
// not overlap.
class FakeGuides final : public ScreenGuides
{
public:
    explicit FakeGuides(bool starts) : m_starts(starts) { ScreenGuides::setInstance(this); }
    ~FakeGuides() override { ScreenGuides::setInstance(nullptr); }

    // Keeps the arguments of the last call for the test to read and answers with the value given
    // to the constructor, so a test chooses whether a tour starts.
    bool startScreenGuide(QWidget *screen, const QStringList &keys) override
    {
        m_screen = screen;
        m_keys = keys;
        return m_starts;
    }
    // Scheduled guides are neither started nor recorded; the tests here use only the direct start.
    void scheduleScreenGuide(QWidget *, const QString &, const QStringList &) override {}

    bool m_starts;
    QWidget *m_screen = nullptr;
    QStringList m_keys;
};

// Turns the wheel one notch down over the widget; true when the widget took the turn.
bool turnWheel(QWidget *widget)
{
    // The event needs the position both in the widget and on the screen. The angle is in eighths
    // of a degree, so -120 is 15 degrees, one notch of a common wheel, and the minus sign means
    // towards the user.
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers before it returns, so the accepted flag can be read straight away and
    // the event can live on the stack.
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

} // namespace

class TestUiWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secretRequiredField()
    {
        StyledTextField field({.label = QStringLiteral("Contraseña"),
                               .icon = IconKind::Lock,
                               .secret = true,
                               .required = true});
        // The field has to be shown because isVisible() on the message below is false as long as
        // any parent is hidden.
        field.show();
        QLineEdit *edit = field.lineEdit();
        QVERIFY(field.isTextHidden());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);

        // Three spaces are text for the line edit but count as empty for a required field.
        QTest::keyClicks(edit, QStringLiteral("   "));
        QCOMPARE(field.validate(), std::optional<QString>(QStringLiteral("Campo requerido")));
        auto *message = field.findChild<QLabel *>(QStringLiteral("fieldMessage"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("Campo requerido"));

        // The button is clicked rather than the action triggered, so the test covers the button
        // that the user sees as well as the toggle.
        QToolButton *eye = buttonFor(edit, field.visibilityAction());
        QVERIFY(eye);
        // The icon tells the present state, not what a click will do: "eyeOff" while the text is
        // hidden, "eye" while it can be read.
        QCOMPARE(field.visibilityAction()->property("shows").toString(), QStringLiteral("eyeOff"));
        QTest::mouseClick(eye, Qt::LeftButton);
        QVERIFY(!field.isTextHidden());
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QCOMPARE(field.visibilityAction()->property("shows").toString(), QStringLiteral("eye"));
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);

        // The text is now three spaces and an "x". Typing alone takes the message away, before
        // validate() is called again.
        QTest::keyClicks(edit, QStringLiteral("x"));
        QVERIFY(!message->isVisible());
        QCOMPARE(field.validate(), std::nullopt);
    }

    void plainFieldHasNoToggleNorCheck()
    {
        // Only label and icon are given, so the secret and required options keep their defaults:
        // there is no visibility action, and an empty field passes the check.
        StyledTextField field({QStringLiteral("Nombre"), IconKind::Badge});
        QCOMPARE(field.visibilityAction(), nullptr);
        QCOMPARE(field.lineEdit()->echoMode(), QLineEdit::Normal);
        QCOMPARE(field.validate(), std::nullopt);
    }

    void numberFieldTakesDigitsOnly()
    {
        StyledTextField::Options options{QStringLiteral("Código postal"), IconKind::Map};
        options.keyboard = StyledTextField::Keyboard::Number;
        StyledTextField field(options);
        // Only the letter is refused, not the rest of the typing: "50a00" leaves the digits on
        // both sides of it, "5000".
        QTest::keyClicks(field.lineEdit(), QStringLiteral("50a00"));
        QCOMPARE(field.text(), QStringLiteral("5000"));
    }

    void takenAmountFollowsTheTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A lone point before three digits groups thousands, so "10.000" is ten thousand. Before
        // two digits, as in "4500.00", it is the decimal point. "10.00.0" fits neither reading and
        // gets the explanation instead of an amount.
        QTest::newRow("thousands point") << "10.000"
                                         << "Se tomará $10000.00";
        QTest::newRow("thousands and decimal comma") << "1.250.000,5"
                                                     << "Se tomará $1250000.50";
        QTest::newRow("decimal point") << "4500.00"
                                       << "Se tomará $4500.00";
        QTest::newRow("decimal comma") << "0,5"
                                       << "Se tomará $0.50";
        QTest::newRow("not a number") << "10.00.0"
                                      << "\"10.00.0\" no es un número: escribilo como 10000, "
                                         "10.000,50 o 4500.50.";
    }

    void takenAmountFollowsTheTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget form;
        auto *field = new QLineEdit(&form);
        field->setObjectName(QStringLiteral("amount"));
        // Only the field is passed: the hint places itself in the field's parent, which then
        // deletes it, and takes the field's object name with "Taken" added. The field therefore
        // needs its parent and name beforehand.
        auto *hint = new TakenAmountHint(field);
        QCOMPARE(hint->parentWidget(), &form);
        QCOMPARE(hint->objectName(), QStringLiteral("amountTaken"));
        // Without showing the form, the checks for a hidden hint would pass for the wrong reason,
        // since no child of a hidden window is visible.
        form.show();
        QVERIFY(!hint->isVisible());
        QTest::keyClicks(field, typed);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), shown);
        field->clear();
        QVERIFY(!hint->isVisible());
    }

    void wheelChangesOnlyFocusedChoices()
    {
        installWheelGuard();
        QScrollArea area;
        auto *form = new QWidget;
        auto *layout = new QVBoxLayout(form);
        auto *method = new QComboBox;
        method->addItems({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Débito"),
                          QStringLiteral("Cheque")});
        auto *count = new QSpinBox;
        count->setValue(5);
        auto *day = new QDateEdit(QDate(2025, 3, 5));
        auto *search = new QLineEdit;
        layout->addWidget(search);
        layout->addWidget(method);
        layout->addWidget(count);
        layout->addWidget(day);
        // Makes the form far taller than the 200 px area, so that there is something for the wheel
        // to scroll.
        layout->addSpacing(2000);
        area.setWidget(form);
        area.resize(300, 200);
        area.show();
        // Keyboard focus counts only in the active window, so hasFocus() further down would be
        // false without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&area));
        // Puts the focus on a widget that is not guarded, so that none of the three choices holds
        // it when the wheel turns over them.
        search->setFocus();
        // StrongFocus takes the focus by Tab and by click. The policy that Qt gives these widgets
        // itself, WheelFocus, would also take it from a wheel turn, and the guard would then see a
        // focused widget.
        for (QWidget *guarded : QList<QWidget *>{method, count, day}) {
            QVERIFY(isWheelGuarded(guarded));
            // A wheel turn neither gives them the focus nor changes them.
            QCOMPARE(guarded->focusPolicy(), Qt::StrongFocus);
        }
        QVERIFY(!isWheelGuarded(form));

        // Left to the scroll area: the turn over them is not taken.
        QVERIFY(!turnWheel(method));
        QVERIFY(!turnWheel(count));
        QVERIFY(!turnWheel(day));
        QCOMPARE(method->currentText(), QStringLiteral("Efectivo"));
        QCOMPARE(count->value(), 5);
        QCOMPARE(day->date(), QDate(2025, 3, 5));

        // With the focus, the same turn is taken: one notch down moves the list from its first
        // entry to the second, and the number from 5 to 4.
        method->setFocus();
        QVERIFY(method->hasFocus());
        QVERIFY(turnWheel(method));
        QCOMPARE(method->currentText(), QStringLiteral("Tarjeta Débito"));
        count->setFocus();
        QVERIFY(turnWheel(count));
        QCOMPARE(count->value(), 4);
    }

    // Two ways to have no tour: no guides instance at all, or one whose startScreenGuide() returns
    // false. The user gets the same message in both.
    void guideButtonWithoutTourTellsSo_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("no tours installed") << false;
        QTest::newRow("no keys on screen") << true;
    }
    void guideButtonWithoutTourTellsSo()
    {
        QFETCH(bool, installed);
        // Optional, so that the fake registers itself in one row only. emplace() builds it in
        // place, which matters because the constructor hands out its own address.
        std::optional<FakeGuides> guides;
        if (installed)
            guides.emplace(false);
        QWidget screen;
        auto *button = new ScreenGuideButton({QStringLiteral("pos-buscar")}, &screen);
        screen.show();
        QCOMPARE(button->toolTip(), QStringLiteral("Ver guía de esta pantalla"));
        QTest::mouseClick(button, Qt::LeftButton);
        SnackBar *snack = currentSnackBar(&screen);
        QVERIFY(snack);
        QCOMPARE(snack->text(), QStringLiteral("Esta pantalla todavía no tiene pasos de la guía cargados."));
        QCOMPARE(snack->duration(), std::chrono::milliseconds(2000));
    }

    void guideButtonStartsTheTour()
    {
        FakeGuides guides(true);
        QWidget screen;
        auto *button = new ScreenGuideButton({QStringLiteral("a"), QStringLiteral("b")}, &screen);
        screen.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(guides.m_screen, &screen);
        QCOMPARE(guides.m_keys, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        // A tour that starts must not also bring up the message that there is none.
        QCOMPARE(currentSnackBar(&screen), nullptr);
    }

    void snackBarReplacesAndExpires()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        // The bars are asked for through a child widget but looked up from the window, where they
        // belong.
        auto *child = new QWidget(&window);
        showSnackBar(child, QStringLiteral("primero"), SnackKind::Success);
        SnackBar *second = showSnackBar(child, QStringLiteral("segundo"), SnackKind::Error, std::chrono::milliseconds(30));
        // No event loop runs between the two calls, so the first bar has to leave the window at
        // once. One merely marked with deleteLater() would still be counted here.
        QCOMPARE(window.findChildren<SnackBar *>().size(), 1);
        QCOMPARE(currentSnackBar(&window), second);
        QCOMPARE(second->kind(), SnackKind::Error);
        QVERIFY(second->geometry().bottom() < window.height());
        // Runs the event loop until the 30 ms bar has gone. The pointer to the second bar must not
        // be used after this.
        QTRY_COMPARE(currentSnackBar(&window), nullptr);
    }

    // Three answers in a narrow window are stacked, each as wide as its text, and a long
    // paragraph gets all its lines; a wide window keeps them in one row.
    void confirmAnswersFitTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("narrow") << 360 << true;
        QTest::newRow("wide") << 1200 << false;
    }
    void confirmAnswersFitTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, stacked);
        QWidget window;
        window.resize(windowWidth, 700);
        window.show();
        ConfirmDialog dialog(&window, QStringLiteral("Anular"), QStringLiteral("Cancelar"),
                             QStringLiteral("Nota de Crédito AFIP"));
        // The dialog's width is fixed by hand to match the window: 328 px in the 360 px window,
        // 540 px in the 1200 px one.
        dialog.setFixedWidth(windowWidth > 600 ? 540 : 328);
        QPushButton *middle = dialog.addMiddleButton(QStringLiteral("Anulación Interna"),
                                                     QStringLiteral("middle"));
        dialog.addText(
            QString(QStringLiteral("Una explicación larga que ocupa varias líneas. ")).repeated(6));
        dialog.show();
        // Lets pending layout events run, so that the sizes and positions below are the final
        // ones.
        QCoreApplication::processEvents();
        const QList<QPushButton *> answers{dialog.cancelButton(), middle, dialog.confirmButton()};
        for (QPushButton *answer : answers)
            QVERIFY2(answer->width() >= answer->sizeHint().width(), qPrintable(answer->text()));
        // Different heights on screen for the middle and confirm buttons mean a stack; the same y
        // means one row.
        QCOMPARE(middle->y() != dialog.confirmButton()->y(), stacked);
        // Relies on the paragraph being the last label found. A label added to the dialog after it
        // would be measured in its place.
        auto *paragraph = dialog.findChildren<QLabel *>().last();
        // heightForWidth() is the height that the wrapped text needs at the width it was given;
        // any less would cut lines.
        QVERIFY(paragraph->height() >= paragraph->heightForWidth(paragraph->width()));
    }

    void wrappingButtonTakesMoreLinesWhenNarrow()
    {
        WrappingButton button(QStringLiteral("Generar Clave Privada y Pedido CSR (1 Clic)"),
                              nullptr);
        // The size hint is the whole text on one line and serves as the measure: at that width the
        // height stays the same, at half of it the text must wrap and grow. The minimum width has
        // to be below half, or a layout would never make the button that narrow.
        const QSize oneLine = button.sizeHint();
        QVERIFY(button.minimumSizeHint().width() < oneLine.width() / 2);
        QCOMPARE(button.heightForWidth(oneLine.width()), oneLine.height());
        QVERIFY(button.heightForWidth(oneLine.width() / 2) > oneLine.height());
    }
};

QTEST_MAIN(TestUiWidgets)
#include "tst_ui_widgets.moc"
