#pragma once

#include "SettingsTabRegistry.h"

#include "data/Role.h"

#include <QDialog>

class QLabel;
class RolePermissionEditor;
class ShellState;

// "Permisos: " and the role's name: the role's keys, editable (with "Guardar") only for an
// administrator and a role that does not grant all.
class RoleEditorDialog final : public QDialog
{
    Q_OBJECT

public:
    RoleEditorDialog(ShellState &state, const Role &role, QWidget *parent);

    bool isEditable() const { return m_editable; }
    RolePermissionEditor *editor() const { return m_editor; }
    // saveRolePermissions: stores the working set; refusals and failures stay in the dialog.
    void save();

private:
    ShellState &m_state;
    Role m_role;
    bool m_editable;
    RolePermissionEditor *m_editor;
    QLabel *m_error;
};

// "Roles y Permisos": one card per role; a card opens its editor.
QWidget *buildRolesSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);
