/*
 * Builds the two modal forms that create and edit a user. The base class lays out the shared
 * fields, the role selector and the refusal line; its accept button runs the subclass's submit,
 * which hands the field texts to the user repository and closes the dialog only on success.
 * m_chosenRole ties the parts together: the edit form presets it, the selector changes it, and
 * submit sends it. In the edit form a newly chosen role also reaches the permission editor,
 * through roleChosen.
 */
#include "UserDialogs.h"

#include "PermissionEditors.h"
#include "SettingsPageKit.h"

#include "app/DefaultRoles.h"
#include "app/PermissionCatalog.h"
#include "app/ShellState.h"

#include "ui/Icons.h"

#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kMaxPinLength = 6;

// With nobody logged in the answer is no.
bool actorIsAdmin(ShellState &state)
{
    const std::optional<User> &actor = state.currentUser().value();
    return actor && isAdmin(*actor);
}

QLabel *centredSmall(QWidget *parent, const QString &role, int pixelSize)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Role descriptions and refusal messages are shown literally, so a "<" in one is not taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setProperty("textRole", role);
    label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(pixelSize));
    return label;
}

// A database error becomes an empty list, so the dialog still opens and shows its text for no
// roles. Other exceptions pass through to the caller.
QList<Role> loadRolesOrNone(ShellState &state)
{
    try {
        return state.roles().loadRoles();
    } catch (const DatabaseError &) {
        return {}; // the selector says there are none
    }
}

} // namespace

UserDialogBase::UserDialogBase(ShellState &state, const QString &title, const QString &passwordLabel,
                               const QString &pinHint, const QString &acceptLabel, QWidget *parent)
    : QDialog(parent), m_state(state), m_column(new QVBoxLayout)
{
    setWindowTitle(title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    auto *heading = new QLabel(title, this);
    heading->setProperty("textRole", QStringLiteral("title"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    // Passes m_column, created without a parent, to the scrolled content. Subclasses append their
    // own widgets to it, which land below the role description.
    content->setLayout(m_column);
    m_column->setContentsMargins(0, 0, 8, 0);
    m_column->setSpacing(12);
    m_column->setAlignment(Qt::AlignTop);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    // Each call appends to the column, so the order of the calls below is the order on screen.
    const auto field = [&](const QString &label, const QString &name, const QString &hint = QString()) {
        const LabelledField made = makeLabelledField(label, name, content, hint);
        m_column->addWidget(made.box);
        return made.edit;
    };
    m_name = field(QStringLiteral("Nombre"), QStringLiteral("userNameField"));
    m_email = field(QStringLiteral("Email"), QStringLiteral("userEmailField"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password = field(passwordLabel, QStringLiteral("userPasswordField"));
    m_password->setEchoMode(QLineEdit::Password);
    m_pin = field(QStringLiteral("PIN de Caja"), QStringLiteral("userPinField"), pinHint);
    m_pin->setMaxLength(kMaxPinLength);
    m_pin->setInputMethodHints(Qt::ImhDigitsOnly);
    // Lets through digits, spaces and the empty text. Spaces count toward the maximum length: "12
    // 34" uses five of the six characters.
    m_pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), m_pin));

    auto *roleBox = new QWidget(content);
    auto *roleLayout = new QVBoxLayout(roleBox);
    roleLayout->setContentsMargins(0, 0, 0, 0);
    roleLayout->setSpacing(4);
    auto *roleCaption = settingsMutedText(QStringLiteral("Rol"), roleBox);
    roleCaption->setStyleSheet(QStringLiteral("font-size: 12px;"));
    roleLayout->addWidget(roleCaption);
    m_roleCombo = new QComboBox(roleBox);
    m_roleCombo->setObjectName(QStringLiteral("userRoleCombo"));
    m_roleCombo->setAccessibleName(QStringLiteral("Rol"));
    m_roleCombo->setPlaceholderText(QStringLiteral("Seleccioná un rol"));
    roleLayout->addWidget(m_roleCombo);
    m_noRoles = new QLabel(QStringLiteral("No hay roles disponibles."), roleBox);
    m_noRoles->setObjectName(QStringLiteral("noRolesText"));
    m_noRoles->hide();
    roleLayout->addWidget(m_noRoles);
    m_column->addWidget(roleBox);
    m_description = centredSmall(content, QStringLiteral("muted"), 12);
    m_description->setObjectName(QStringLiteral("roleDescription"));
    m_column->addWidget(m_description);

    // Placed in the outer layout, not in the scrolled column, so a refusal is in view wherever the
    // form is scrolled to.
    m_refusal = centredSmall(this, QStringLiteral("error"), 12);
    m_refusal->setObjectName(QStringLiteral("userDialogRefusal"));
    m_refusal->hide();
    layout->addWidget(m_refusal);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    auto *accept = new QPushButton(acceptLabel, this);
    accept->setObjectName(QStringLiteral("acceptButton"));
    accept->setProperty("variant", QStringLiteral("filled"));
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closing is left to submit: connecting the button to accept as well would close the form even
    // when the repository refuses.
    connect(accept, &QPushButton::clicked, this, [this] { submit(); });
    // activated fires only for a choice made by the user, not for setCurrentIndex. The
    // preselection in setRoles therefore neither changes m_chosenRole nor calls roleChosen.
    connect(m_roleCombo, &QComboBox::activated, this, [this](int index) {
        m_chosenRole = m_roleCombo->itemData(index).toString();
        const std::optional<Role> role = chosenRoleRecord();
        // A role without a description gives an empty text, and the label is then hidden so that
        // it takes no room.
        m_description->setText(role ? role->description.value_or(QString()) : QString());
        m_description->setVisible(!m_description->text().isEmpty());
        roleChosen();
    });
    m_description->hide();
    resize(int(dialogWidth(parent, 460)), int(std::min(640.0, dialogHeight(parent, 0.9))));
}

// Meant for one call per dialog, from the subclass's constructor: the items are appended to the
// selector, not replaced. A role to preselect has to be in m_chosenRole beforehand.
void UserDialogBase::setRoles(const QList<Role> &roles)
{
    m_roles = roles;
    for (const Role &role : roles)
        m_roleCombo->addItem(role.name, role.code);
    m_roleCombo->setVisible(!roles.isEmpty());
    m_noRoles->setVisible(roles.isEmpty());
    const int index = m_chosenRole ? m_roleCombo->findData(*m_chosenRole) : -1;
    // With roles of codes A and B, a chosen B gives index 1, a chosen code that is not listed
    // gives 0, and no choice gives -1, which shows the placeholder. With an empty list the index
    // is always -1.
    m_roleCombo->setCurrentIndex(m_chosenRole && index < 0 && !roles.isEmpty() ? 0 : index);
    if (const std::optional<Role> role = chosenRoleRecord()) {
        m_description->setText(role->description.value_or(QString()));
        m_description->setVisible(!m_description->text().isEmpty());
    }
}

// Searches the list given to setRoles, so the answer is empty before that call, without a choice,
// and for a code that is not listed.
std::optional<Role> UserDialogBase::chosenRoleRecord() const
{
    for (const Role &role : m_roles) {
        if (m_chosenRole && role.code == *m_chosenRole)
            return role;
    }
    return std::nullopt;
}

QString UserDialogBase::refusal() const
{
    // isHidden looks at the label's own flag; isVisible would also be false while the dialog
    // itself is not on screen, and the refusal would be missed.
    return m_refusal->isHidden() ? QString() : m_refusal->text();
}

// The text stays until the next refusal replaces it; editing a field does not clear it.
void UserDialogBase::showRefusal(const QString &text)
{
    m_refusal->setText(text);
    m_refusal->show();
}

NewUserDialog::NewUserDialog(ShellState &state, QWidget *parent)
    : UserDialogBase(state, QStringLiteral("Nuevo Usuario / Cajero"), QStringLiteral("Contraseña"),
                     QStringLiteral("4 a 6 números"), QStringLiteral("Crear Usuario"), parent)
{
    setObjectName(QStringLiteral("newUserDialog"));
    // The repository refuses the rest; they are not offered.
    QList<Role> offered;
    // Each role is asked about on its own, so an error for one drops only that role and the rest
    // are still offered.
    for (const Role &role : loadRolesOrNone(state)) {
        try {
            if (state.users().mayCreateWithRole(role.code))
                offered << role;
        } catch (const DatabaseError &) {
            // A role whose keys cannot be read is not offered.
        }
    }
    // No role is preset in this constructor, so the selector starts on its placeholder and the
    // user has to pick one.
    setRoles(offered);
}

void NewUserDialog::submit()
{
    // The texts go out as typed and the role as an optional, so a missing choice is left for the
    // repository to judge.
    const Outcome created = m_state.users().createUser(nameEdit()->text(), emailEdit()->text(), passwordEdit()->text(),
                                                       pinEdit()->text(), m_chosenRole);
    // The dialog stays open with everything typed, ready to be corrected and sent again.
    if (!created.succeeded) {
        showRefusal(created.message);
        return;
    }
    accept();
}

EditUserDialog::EditUserDialog(ShellState &state, const User &user, QWidget *parent)
    : UserDialogBase(state, QStringLiteral("Editar Usuario: ") + user.name, QStringLiteral("Nueva Contraseña (opcional)"),
                     QStringLiteral("4 a 6 números (vacío = sin cambio)"), QStringLiteral("Guardar Cambios"), parent),
      m_user(user),
      m_actorIsAdmin(actorIsAdmin(state)),
      m_overridesToggle(new QPushButton(this)),
      m_overridesArea(new QWidget(this))
{
    setObjectName(QStringLiteral("editUserDialog"));
    const QStringList extras = user.permissionExtras.value_or(QStringList());
    const QStringList denies = user.permissionDenies.value_or(QStringList());
    // A user without stored lists starts with empty sets. From here on these two sets are the
    // working copy that submit sends.
    m_extra = QSet<QString>(extras.begin(), extras.end());
    m_denied = QSet<QString>(denies.begin(), denies.end());
    nameEdit()->setText(user.name);
    emailEdit()->setText(user.email);
    // Has to come before setRoles, which takes the preselection and the description from it.
    m_chosenRole = user.role;
    // Lists all roles, without the mayCreateWithRole filter of the new user form, so the user's
    // present role can be shown even if the actor could not assign it to a new user.
    setRoles(loadRolesOrNone(state));
    const std::optional<User> &actor = state.currentUser().value();
    const bool editingSelf = actor && actor->id == user.id;
    // Only an administrator editing somebody else can change the role. With nobody logged in,
    // editingSelf is false but so is m_actorIsAdmin, and the selector is still disabled.
    roleCombo()->setEnabled(!editingSelf && m_actorIsAdmin);

    m_overridesToggle->setObjectName(QStringLiteral("overridesToggle"));
    m_overridesToggle->setCheckable(true);
    m_overridesToggle->setProperty("variant", QStringLiteral("text"));
    m_overridesToggle->setStyleSheet(QStringLiteral("text-align: left;"));
    m_overridesToggle->setText(QStringLiteral("Permisos personalizados"));
    m_overridesToggle->setIcon(themedIcon(IconKind::ChevronDown, IconTone::Primary));
    m_column->addWidget(m_overridesToggle);
    m_column->addWidget(settingsMutedText(QStringLiteral("Otorgá o quitá permisos puntuales por encima del rol."), this));
    auto *areaLayout = new QVBoxLayout(m_overridesArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_overridesArea->setFixedHeight(320);
    m_overridesArea->hide();
    m_column->addWidget(m_overridesArea);
    connect(m_overridesToggle, &QPushButton::toggled, this, &EditUserDialog::setOverridesOpen);

    if (editingSelf) {
        auto *own = new QLabel(QStringLiteral("No podés cambiar tu propio rol. Solicitá los cambios a otro administrador."), this);
        own->setObjectName(QStringLiteral("ownRoleNotice"));
        own->setWordWrap(true);
        own->setAlignment(Qt::AlignCenter);
        own->setProperty("textRole", QStringLiteral("error"));
        own->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_column->addWidget(own);
    }
}

// Gives the keys that the role alone grants, before extras and denials; without a known role that
// is none.
QSet<QString> EditUserDialog::chosenRoleKeys() const
{
    const std::optional<Role> role = chosenRoleRecord();
    if (!role)
        return {};
    // For these roles the stored permission list is passed over, so it may be empty or incomplete
    // without narrowing what they grant.
    if (role->grantsAll || role->code == kAdminRoleCode)
        return allPermissionKeys();
    return QSet<QString>(role->permissions.begin(), role->permissions.end());
}

void EditUserDialog::setOverridesOpen(bool open)
{
    m_overridesToggle->setIcon(themedIcon(open ? IconKind::ChevronUp : IconKind::ChevronDown, IconTone::Primary));
    // The editor is made at the first opening, from the role chosen at that moment, and kept when
    // the area closes. If it is never opened, m_extra and m_denied still hold the user's stored
    // overrides, so saving sends them unchanged.
    if (open && !m_overrides) {
        m_overrides = new UserPermissionOverrides(chosenRoleKeys(), m_extra, m_denied, m_actorIsAdmin, m_overridesArea);
        m_overridesArea->layout()->addWidget(m_overrides);
        // Every change is copied at once, so submit needs no editor to read from and closing the
        // area loses nothing.
        connect(m_overrides, &UserPermissionOverrides::overridesChanged, this,
                [this](const QSet<QString> &extra, const QSet<QString> &denied) {
                    m_extra = extra;
                    m_denied = denied;
                });
    }
    m_overridesArea->setVisible(open);
}

void EditUserDialog::roleChosen()
{
    // Without an editor there is nothing to update: it reads the chosen role when it is made.
    if (m_overrides)
        m_overrides->setRoleKeys(chosenRoleKeys());
}

void EditUserDialog::submit()
{
    UserEdit edit;
    edit.name = nameEdit()->text();
    edit.email = emailEdit()->text();
    // Unlike name and email, the password and PIN fields are not prefilled. An untouched one is
    // sent as empty text, which the form's labels present as no change.
    edit.newPassword = passwordEdit()->text();
    edit.pin = pinEdit()->text();
    edit.role = m_chosenRole.value_or(QString());
    edit.extraKeys = m_extra;
    edit.deniedKeys = m_denied;
    // m_user is the record as it was when the dialog was created, sent along with the edited
    // values.
    const Outcome updated = m_state.users().updateUser(m_user, edit);
    if (!updated.succeeded) {
        showRefusal(updated.message);
        return;
    }
    // Stored before accept, so the message is already there for whoever reacts to the dialog
    // closing.
    m_success = updated.message;
    accept();
}
