/*
 * Builds the login card and turns each way of logging in into one loginAs call, which puts the
 * user into the shared state. The constructor stacks a mode switch, both forms and the other
 * buttons in one column, then setMode shows one form and hides the other. The PIN and Google paths
 * wait for an answer through whenReady, so they show a busy state and look again at the current
 * user before they log in. The e-mail path runs straight through and needs neither. Recovery and
 * reset only open dialogs and report what came of them in a snack bar; neither logs in here.
 */
#include "LoginScreen.h"

#include "AppLogo.h"
#include "GoogleSignIn.h"
#include "GoogleSignInButton.h"
#include "GoogleSignInUser.h"
#include "RecoveryCodeDialog.h"
#include "ResetSystemDialog.h"

#include "app/InstallationSettings.h"
#include "app/PinLength.h"
#include "app/Session.h"
#include "app/ShellState.h"
#include "app/SystemReset.h"
#include "app/WhenReady.h"

#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = 440;

// The role goes into the dynamic property "textRole". The title passes an empty role and sets its
// size and weight in a style sheet of its own.
QLabel *label(const QString &text, const QString &role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("textRole", role);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *filledButton(const QString &objectName, const QString &text, IconKind icon, QWidget *parent)
{
    auto *button = new QPushButton(themedIcon(icon, IconTone::OnPrimary), text, parent);
    button->setObjectName(objectName);
    button->setProperty("variant", QStringLiteral("filled"));
    button->setMinimumHeight(46);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Both forms go into the column, one after the other, and stay there for the life of the card. A
// change of mode shows and hides them and builds nothing, so what was typed in the hidden form is
// kept.
LoginScreen::LoginScreen(ShellState &state, QWidget *parent) : CardPage(kCardWidth, parent), m_state(state)
{
    setObjectName(QStringLiteral("loginScreen"));
    card()->setObjectName(QStringLiteral("loginCard"));
    QVBoxLayout *column = cardLayout();

    auto *logo = new AppLogo(72, std::nullopt, card());
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto *title = label(QStringLiteral("Brenvol Vendrix"), QString(), card());
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold;"));
    column->addWidget(title);
    column->addSpacing(6);
    auto *subtitle = label(QStringLiteral("Ingresá tus credenciales o PIN para iniciar el turno."),
                           QStringLiteral("muted"), card());
    subtitle->setStyleSheet(QStringLiteral("font-size: 13px;"));
    column->addWidget(subtitle);
    column->addSpacing(24);
    column->addWidget(buildModeSwitch());
    column->addSpacing(20);

    m_emailForm = buildEmailForm();
    m_pinForm = buildPinForm();
    column->addWidget(m_emailForm);
    column->addWidget(m_pinForm);
    column->addSpacing(20);
    column->addWidget(buildDivider());
    column->addSpacing(16);

    m_google = new GoogleSignInButton(QStringLiteral("Continuar con Google"), card());
    m_google->setObjectName(QStringLiteral("googleSignInButton"));
    connect(m_google, &QPushButton::clicked, this, &LoginScreen::loginWithGoogle);
    column->addWidget(m_google);
    column->addSpacing(12);
    QPushButton *recover =
        buildLink(QStringLiteral("recoverAccessLink"), QStringLiteral("¿Olvidaste la clave? Recuperar con código"),
                  IconKind::HelpOutline);
    connect(recover, &QPushButton::clicked, this, &LoginScreen::recoverAdminAccess);
    column->addWidget(recover);
    QPushButton *reset =
        buildLink(QStringLiteral("resetSystemLink"),
                  QStringLiteral("Olvidé mis accesos (Reiniciar y Asistente Inicial)"), IconKind::Swap);
    connect(reset, &QPushButton::clicked, this, &LoginScreen::resetSystem);
    column->addWidget(reset);

    // This has to come after all the building: setMode uses both segments, both forms and both
    // input fields, and those pointers have no value until the build methods have set them.
    setMode(Mode::Pin);
}

QWidget *LoginScreen::buildModeSwitch()
{
    auto *frame = new QFrame(card());
    // The style sheet below selects by this object name, so a new name here must be repeated in
    // its rules or the switch loses its look.
    frame->setObjectName(QStringLiteral("loginModeSwitch"));
    // Palette roles, so that the switch follows a theme applied later.
    frame->setStyleSheet(QStringLiteral(
        "QFrame#loginModeSwitch { background: palette(alternate-base); border: 1px solid palette(midlight);"
        " border-radius: 18px; }"
        " QFrame#loginModeSwitch QPushButton { border: none; border-radius: 14px; padding: 8px 12px;"
        " color: palette(text); }"
        " QFrame#loginModeSwitch QPushButton:checked { background: palette(highlight);"
        " color: palette(highlighted-text); border-radius: 14px; }"));
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // A button group is exclusive by default, so a click on the segment that is already checked
    // cannot uncheck it and leave the card without a mode.
    auto *group = new QButtonGroup(frame);
    const auto segment = [&](const QString &objectName, const QString &text) {
        auto *button = new QPushButton(text, frame);
        button->setObjectName(objectName);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button);
        layout->addWidget(button, 1);
        return button;
    };
    // The doubled ampersand shows as a single one. On its own it would be taken as the mark of a
    // keyboard shortcut and vanish from the text.
    m_emailSegment = segment(QStringLiteral("loginModeEmail"), QStringLiteral("Email && Clave"));
    m_pinSegment = segment(QStringLiteral("loginModePin"), QStringLiteral("PIN de Caja"));
    // The clicked signal comes only from the user, not from setChecked, so setMode can check the
    // segments without calling itself again.
    connect(m_emailSegment, &QPushButton::clicked, this, [this] { setMode(Mode::Email); });
    connect(m_pinSegment, &QPushButton::clicked, this, [this] { setMode(Mode::Pin); });
    return frame;
}

QWidget *LoginScreen::buildPinForm()
{
    auto *form = new QWidget(card());
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_pin = new StyledTextField({.label = QStringLiteral("Ingresá tu PIN de Caja"),
                                 .icon = IconKind::PointOfSale,
                                 .secret = true,
                                 .keyboard = StyledTextField::Keyboard::Number,
                                 .eyeShowsAction = true},
                                form);
    m_pin->setObjectName(QStringLiteral("pinField"));
    QLineEdit *edit = m_pin->lineEdit();
    edit->setObjectName(QStringLiteral("pinInput"));
    // The length limit and the validator share kMaxPinLength and should change together. With a
    // limit of 6 the pattern reads \d{0,6}: digits only, and the 0 lets the field be empty. A
    // short PIN passes here; loginWithPin turns back only an empty one and leaves the rest to the
    // lookup.
    edit->setMaxLength(kMaxPinLength);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(kMaxPinLength)), edit));
    edit->setPlaceholderText(QStringLiteral("••••"));
    edit->setAlignment(Qt::AlignCenter);
    // The rules are added to the style sheet the field already has. Setting only the new ones
    // would drop whatever StyledTextField put there.
    edit->setStyleSheet(edit->styleSheet()
                        + QStringLiteral(" QLineEdit { font-size: 26px; font-weight: bold; padding: 6px 12px; }"
                                         " QLineEdit:focus { padding: 5px 11px; }"));
    QFont font = edit->font();
    // Adds 10 pixels after each character, which keeps the few large digits or dots apart.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    edit->setFont(font);
    connect(m_pin, &StyledTextField::submitted, this, &LoginScreen::loginWithPin);
    layout->addWidget(m_pin);

    auto *helper = new QLabel(QStringLiteral("Código numérico de 4 a 6 dígitos asignado por el Admin"), form);
    helper->setProperty("textRole", QStringLiteral("muted"));
    helper->setStyleSheet(QStringLiteral("font-size: 12px; padding-left: 4px;"));
    helper->setWordWrap(true);
    layout->addWidget(helper);
    layout->addSpacing(14);

    m_unlock = filledButton(QStringLiteral("unlockButton"), QStringLiteral("Desbloquear Terminal"),
                            IconKind::ArrowForward, form);
    // Enter in the field and a click here both reach loginWithPin. Disabling the button stops only
    // the click, which is why the method checks m_pinBusy as well.
    connect(m_unlock, &QPushButton::clicked, this, &LoginScreen::loginWithPin);
    // While the PIN is checked the button is disabled and shows a progress ring instead.
    m_unlockSpinner = new ProgressSpinner(m_unlock, 22);
    // A child that was not hidden explicitly appears together with its parent, so without this the
    // ring would turn before any PIN was entered. The layout on the button itself keeps the ring
    // in its middle.
    m_unlockSpinner->hide();
    (new QHBoxLayout(m_unlock))->addWidget(m_unlockSpinner, 0, Qt::AlignCenter);
    layout->addWidget(m_unlock);
    return form;
}

QWidget *LoginScreen::buildEmailForm()
{
    auto *form = new QWidget(card());
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);

    m_email = new StyledTextField(
        {.label = QStringLiteral("Correo Electrónico"), .icon = IconKind::ChatBubble}, form);
    m_email->setObjectName(QStringLiteral("emailField"));
    m_email->lineEdit()->setObjectName(QStringLiteral("emailInput"));
    // These are hints for an on-screen keyboard. They do not validate, so a text that is no
    // address still reaches submitEmailLogin.
    m_email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    // Enter submits from this field too. With the password still empty the user gets the warning
    // of submitEmailLogin and no login is tried.
    connect(m_email, &StyledTextField::submitted, this, &LoginScreen::submitEmailLogin);
    layout->addWidget(m_email);

    m_password = new StyledTextField({.label = QStringLiteral("Contraseña"),
                                      .icon = IconKind::Lock,
                                      .secret = true,
                                      .eyeShowsAction = true},
                                     form);
    m_password->setObjectName(QStringLiteral("passwordField"));
    m_password->lineEdit()->setObjectName(QStringLiteral("passwordInput"));
    connect(m_password, &StyledTextField::submitted, this, &LoginScreen::submitEmailLogin);
    layout->addWidget(m_password);

    auto *login =
        filledButton(QStringLiteral("emailLoginButton"), QStringLiteral("Iniciar Sesión"), IconKind::Logout, form);
    // No pointer to this button is kept, because the e-mail login finishes within the click and
    // the button needs no busy state.
    connect(login, &QPushButton::clicked, this, &LoginScreen::submitEmailLogin);
    layout->addWidget(login);
    return form;
}

QWidget *LoginScreen::buildDivider()
{
    auto *row = new QWidget(card());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Makes one of the two rules. Both get stretch 1 and the text between them none, so they share
    // the remaining width equally and the text stays centred.
    const auto line = [row] {
        auto *frame = new QFrame(row);
        frame->setProperty("divider", true);
        frame->setFixedHeight(1);
        return frame;
    };
    layout->addWidget(line(), 1);
    auto *text = new QLabel(QStringLiteral("O iniciá con tu cuenta"), row);
    text->setProperty("textRole", QStringLiteral("muted"));
    text->setStyleSheet(QStringLiteral("font-size: 12px;"));
    layout->addWidget(text);
    layout->addWidget(line(), 1);
    return row;
}

// The link is returned unconnected and outside the layout; the constructor does both, so a new
// link needs a connect and an addWidget there.
QPushButton *LoginScreen::buildLink(const QString &objectName, const QString &text, IconKind icon)
{
    auto *link = new QPushButton(themedIcon(icon, IconTone::Primary), text, card());
    link->setObjectName(objectName);
    link->setProperty("variant", QStringLiteral("text"));
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

// Can be called again with the same mode: it sets the same state and puts the focus back in that
// form's field.
void LoginScreen::setMode(Mode mode)
{
    m_mode = mode;
    const bool pin = mode == Mode::Pin;
    // The order of these two calls does not matter. On a change to Email, unchecking the PIN
    // segment is ignored while it is the checked one of its exclusive group; checking the e-mail
    // segment then unchecks it. On a change to Pin, the first call already does both.
    m_pinSegment->setChecked(pin);
    m_emailSegment->setChecked(!pin);
    // The style sheet colours the text of the checked segment but not its icon, so both icons are
    // made again with the tone that fits their new background.
    m_pinSegment->setIcon(themedIcon(IconKind::PointOfSale, pin ? IconTone::OnPrimary : IconTone::Text));
    m_emailSegment->setIcon(themedIcon(IconKind::ChatBubble, pin ? IconTone::Text : IconTone::OnPrimary));
    // The forms are switched before the focus moves, so that it lands in a field of the form now
    // shown.
    m_emailForm->setVisible(!pin);
    m_pinForm->setVisible(pin);
    (pin ? static_cast<QWidget *>(m_pin) : m_email)->setFocus();
}

// Returns while the lookup is still running; the rest happens in the callback. An empty PIN is
// refused before the busy state is set, so that path has nothing to undo.
void LoginScreen::loginWithPin()
{
    // A second Enter while the PIN is being checked starts nothing.
    if (m_pinBusy)
        return;
    const QString pin = m_pin->text().trimmed();
    if (pin.isEmpty()) {
        showSnackBar(this, QStringLiteral("Ingresá tu PIN de acceso"), SnackKind::Warning);
        return;
    }
    setPinBusy(true);
    whenReady(this, m_state.users().findUserByPin(pin), [this](const PinLoginResult &result) {
        // This comes first in the callback so that every way out of it, including the early
        // returns, leaves the button usable again.
        setPinBusy(false);
        // Somebody logged in another way while the PINs were being checked: that login stands.
        if (m_state.currentUser().value())
            return;
        if (!result.user) {
            // The next attempt starts on an empty field, not after the refused digits.
            m_pin->setText(QString());
            showSnackBar(
                this, result.message.isEmpty() ? QStringLiteral("PIN incorrecto o usuario inactivo") : result.message,
                SnackKind::Error);
            return;
        }
        // The card outlives the login, so the PIN is cleared before the user changes and the next
        // person does not find it in the field.
        m_pin->setText(QString());
        loginAs(m_state, *result.user);
    });
}

// Keeps the flag that stops Enter and the look of the button in step. The text and icon restored
// here repeat those given in buildPinForm and must be changed in both places.
void LoginScreen::setPinBusy(bool busy)
{
    m_pinBusy = busy;
    m_unlock->setEnabled(!busy);
    m_unlock->setText(busy ? QString() : QStringLiteral("Desbloquear Terminal"));
    m_unlock->setIcon(busy ? QIcon() : themedIcon(IconKind::ArrowForward, IconTone::OnPrimary));
    m_unlockSpinner->setVisible(busy);
}

// The login is checked within this call, so a second Enter cannot start another one in between.
// The e-mail is trimmed, but the password is taken as typed, since blanks may belong to it.
void LoginScreen::submitEmailLogin()
{
    const QString email = m_email->text().trimmed();
    const QString password = m_password->text();
    if (email.isEmpty() || password.isEmpty()) {
        showSnackBar(this, QStringLiteral("Ingresá tu email y contraseña"), SnackKind::Warning);
        return;
    }
    // The try block covers loginAs too, so a database error while the session is being opened gets
    // the same message as one during the check.
    try {
        const LoginResult result = m_state.users().loginWithEmail(email, password);
        if (!result.user) {
            showSnackBar(this,
                         result.message.isEmpty() ? QStringLiteral("Email o contraseña incorrectos") : result.message,
                         SnackKind::Error);
            return;
        }
        // Cleared only on success. After a refusal the password stays for correction, unlike the
        // PIN, and the e-mail stays in both cases.
        m_password->setText(QString());
        loginAs(m_state, *result.user);
    } catch (const DatabaseError &e) {
        showSnackBar(this, QStringLiteral("No se pudo iniciar sesión: ") + e.message(), SnackKind::Error);
    }
}

void LoginScreen::loginWithGoogle()
{
    m_google->setBusy(true);
    whenReady(this, googleSignIn(), [this](const GoogleAccount &account) {
        // The busy state ends before any check, so a cancelled, late or refused sign-in leaves the
        // button ready. The visibility test below drops an answer that arrives when the card is no
        // longer on screen.
        m_google->setBusy(false);
        // Somebody logged in another way while the browser was open: that login stands.
        if (m_state.currentUser().value() || !isVisible())
            return;
        if (!account.success || !account.email) {
            showSnackBar(
                this, account.error.isEmpty() ? QStringLiteral("Autenticación con Google cancelada.") : account.error,
                SnackKind::Warning);
            return;
        }
        // A Google account alone does not log in: it must lead to a user of this system. If it
        // does not, the refusal text that came with the answer is shown and the current user stays
        // as it was.
        try {
            const GoogleSignInUser found = findGoogleSignInUser(m_state, account);
            if (!found.user) {
                showSnackBar(this, found.refusal, SnackKind::Error);
                return;
            }
            loginAs(m_state, *found.user);
        } catch (const DatabaseError &e) {
            showSnackBar(this, QStringLiteral("Error al ingresar con Google: ") + e.message(), SnackKind::Error);
        }
    });
}

// Saving new credentials does not log in. The card stays, and the user enters the new password or
// PIN in the usual way.
void LoginScreen::recoverAdminAccess()
{
    auto *dialog = new RecoveryCodeDialog(m_state, InstallationSettings::instance().cloudAccountKey, this);
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RecoveryCodeDialog::credentialsSaved, this, [this] {
        showSnackBar(this, QStringLiteral("Clave y PIN actualizados. Ya podés iniciar sesión."), SnackKind::Success);
    });
    dialog->open();
}

void LoginScreen::resetSystem()
{
    auto *dialog = new ResetSystemDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handler can still read the typed values, because a dialog that deletes itself on close
    // is removed later, from the event loop. Cancelling does not emit accepted, and then nothing
    // is reset.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The message belongs to the window: after a reset the gate shows the setup wizard.
        const Outcome outcome = resetFromLogin(m_state, dialog->email(), dialog->password());
        showSnackBar(this, outcome.message, outcome.succeeded ? SnackKind::Success : SnackKind::Error);
    });
    dialog->open();
}
