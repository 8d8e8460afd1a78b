#pragma once

#include "app/UserRepository.h"

#include "data/Role.h"

#include <QDialog>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ShellState;
class UserPermissionOverrides;

// What the two staff dialogs share: the four fields, the role selector over the roles read
// when the dialog opens, the refusal line and the two buttons. The repository's answer
// decides; a refusal stays in the open dialog with what was typed.
class UserDialogBase : public QDialog
{
    Q_OBJECT

public:
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *emailEdit() const { return m_email; }
    QLineEdit *passwordEdit() const { return m_password; }
    QLineEdit *pinEdit() const { return m_pin; }
    QComboBox *roleCombo() const { return m_roleCombo; }
    QString refusal() const;
    std::optional<QString> chosenRole() const { return m_chosenRole; }

protected:
    UserDialogBase(ShellState &state, const QString &title, const QString &passwordLabel, const QString &pinHint,
                   const QString &acceptLabel, QWidget *parent);

    // Fills the selector with the roles it offers; "No hay roles disponibles." when none.
    void setRoles(const QList<Role> &roles);
    std::optional<Role> chosenRoleRecord() const;
    void showRefusal(const QString &text);
    virtual void submit() = 0;
    virtual void roleChosen() {}

    ShellState &m_state;
    QVBoxLayout *m_column; // the scrolling column, for what a dialog adds under the selector
    QList<Role> m_roles;
    std::optional<QString> m_chosenRole;

private:
    QLineEdit *m_name;
    QLineEdit *m_email;
    QLineEdit *m_password;
    QLineEdit *m_pin;
    QComboBox *m_roleCombo;
    QLabel *m_noRoles;
    QLabel *m_description;
    QLabel *m_refusal;
};

// "Nuevo Usuario / Cajero". A non-administrator is offered only roles within their own keys.
class NewUserDialog final : public UserDialogBase
{
    Q_OBJECT

public:
    NewUserDialog(ShellState &state, QWidget *parent);

private:
    void submit() override;
};

// "Editar Usuario: " and the name, with the personal permissions over the role.
class EditUserDialog final : public UserDialogBase
{
    Q_OBJECT

public:
    EditUserDialog(ShellState &state, const User &user, QWidget *parent);

    QPushButton *overridesToggle() const { return m_overridesToggle; }
    // The editor of personal permissions while the section is open, else nullptr.
    UserPermissionOverrides *overrides() const { return m_overrides; }
    const QString &successText() const { return m_success; }

private:
    void submit() override;
    void roleChosen() override;
    void setOverridesOpen(bool open);
    QSet<QString> chosenRoleKeys() const;

    User m_user;
    bool m_actorIsAdmin;
    QSet<QString> m_extra;
    QSet<QString> m_denied;
    QPushButton *m_overridesToggle;
    QWidget *m_overridesArea;
    UserPermissionOverrides *m_overrides = nullptr;
    QString m_success;
};
