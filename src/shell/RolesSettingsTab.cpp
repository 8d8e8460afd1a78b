#include "RolesSettingsTab.h"

#include "PermissionEditors.h"
#include "SettingsPageKit.h"
#include "SettingsScreen.h"

#include "app/DefaultRoles.h"
#include "app/ShellState.h"

#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kDeepPurple(0x673AB7);
const QColor kBlueGrey(0x607D8B);

bool grantsAll(const Role &role)
{
    return role.grantsAll || role.code == kAdminRoleCode;
}

QString roleSummary(const Role &role)
{
    if (grantsAll(role))
        return role.description.value_or(QString()).isEmpty() ? QStringLiteral("Acceso total a todos los módulos")
                                                              : *role.description;
    return QString::number(role.permissions.size()) + QStringLiteral(" permisos • ") + role.description.value_or(QString());
}

// A card that runs its action when clicked.
class RoleCard final : public QFrame
{
public:
    RoleCard(const Role &role, std::function<void()> open, QWidget *parent) : QFrame(parent), m_open(std::move(open))
    {
        setObjectName(QStringLiteral("roleCard_") + role.code);
        setProperty("card", true);
        setProperty("clickable", true);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 12, 16, 12);
        row->setSpacing(14);
        auto *icon = new IconView(grantsAll(role) ? IconKind::AllInclusive : IconKind::Shield, 26, IconTone::Text, this);
        icon->setColor(grantsAll(role) ? kDeepPurple : kBlueGrey);
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = new QLabel(role.name, this);
        name->setStyleSheet(QStringLiteral("font-weight: bold;"));
        texts->addWidget(name);
        auto *summary = new QLabel(roleSummary(role), this);
        summary->setObjectName(QStringLiteral("roleSummary"));
        summary->setProperty("textRole", QStringLiteral("muted"));
        summary->setWordWrap(true);
        summary->setMaximumHeight(summary->fontMetrics().lineSpacing() * 2 + 2);
        texts->addWidget(summary);
        row->addLayout(texts, 1);
        row->addWidget(new IconView(IconKind::Edit, 20, IconTone::Muted, this));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_open();
    }

private:
    std::function<void()> m_open;
};

class RolesList final : public QWidget
{
public:
    RolesList(ShellState &state, QWidget *parent) : QWidget(parent), m_state(state), m_column(new QVBoxLayout(this))
    {
        setObjectName(QStringLiteral("settingsPage_roles"));
        m_column->setContentsMargins(16, 16, 16, 16);
        m_column->setSpacing(10);
        m_column->setAlignment(Qt::AlignTop);
        connect(&state.roleList(), &StateHolderBase::changed, this, &RolesList::refresh);
        refresh();
    }

private:
    void refresh()
    {
        // Later: the card whose click led here may still be on the call stack.
        while (QLayoutItem *item = m_column->takeAt(0)) {
            item->widget()->hide();
            item->widget()->deleteLater();
            delete item;
        }
        try {
            const QList<Role> roles = m_state.roleList().value();
            if (roles.isEmpty())
                m_column->addWidget(centredLabel(QStringLiteral("No hay roles definidos.")));
            for (const Role &role : roles)
                m_column->addWidget(new RoleCard(role, [this, role] { openEditor(role); }, this));
        } catch (const DatabaseError &e) {
            m_column->addWidget(centredLabel(QStringLiteral("Error: ") + e.message()));
        }
    }

    QLabel *centredLabel(const QString &text)
    {
        auto *label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    }

    void openEditor(const Role &role)
    {
        ModalDialog<RoleEditorDialog> dialog(m_state, role, this);
        dialog.exec();
    }

    ShellState &m_state;
    QVBoxLayout *m_column;
};

} // namespace

RoleEditorDialog::RoleEditorDialog(ShellState &state, const Role &role, QWidget *parent)
    : QDialog(parent), m_state(state), m_role(role), m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("roleEditorDialog"));
    setWindowTitle(QStringLiteral("Permisos: ") + role.name);
    setModal(true);
    const std::optional<User> &actor = state.currentUser().value();
    m_editable = !grantsAll(role) && actor && isAdmin(*actor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("Permisos: ") + role.name, this);
    title->setProperty("textRole", QStringLiteral("title"));
    title->setWordWrap(true);
    layout->addWidget(title);
    if (!role.description.value_or(QString()).isEmpty()) {
        auto *description = settingsMutedText(*role.description, this);
        description->setAlignment(Qt::AlignCenter);
        description->setStyleSheet(QStringLiteral("font-size: 12px;"));
        layout->addWidget(description);
    }
    const QSet<QString> keys(role.permissions.begin(), role.permissions.end());
    m_editor = new RolePermissionEditor(keys, !m_editable, this);
    layout->addWidget(m_editor, 1);
    m_error->setObjectName(QStringLiteral("roleEditorError"));
    m_error->setProperty("textRole", QStringLiteral("error"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    buttons->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (m_editable) {
        auto *save = new QPushButton(QStringLiteral("Guardar"), this);
        save->setObjectName(QStringLiteral("saveRoleButton"));
        save->setProperty("variant", QStringLiteral("filled"));
        buttons->addWidget(save);
        connect(save, &QPushButton::clicked, this, &RoleEditorDialog::save);
    }
    layout->addLayout(buttons);
    resize(int(dialogWidth(parent, 460 + 48)), int(std::min(460.0 + 150, dialogHeight(parent, 0.9))));
}

void RoleEditorDialog::save()
{
    Role role = m_role;
    role.permissions = QStringList(m_editor->selected().begin(), m_editor->selected().end());
    std::sort(role.permissions.begin(), role.permissions.end());
    std::optional<QString> refused;
    try {
        refused = m_state.roles().saveRole(role);
    } catch (const DatabaseError &e) {
        refused = QStringLiteral("No se pudieron guardar los permisos: ") + e.message();
    }
    if (refused) {
        m_error->setText(*refused);
        m_error->show();
        return;
    }
    QWidget *context = parentWidget();
    accept();
    if (context)
        showSnackBar(context, QStringLiteral("Permisos de \"%1\" actualizados.").arg(role.name), SnackKind::Success);
}

QWidget *buildRolesSettingsTab(SettingsForm &, bool, QPointer<SettingsScreen> screen)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new RolesList(screen->state(), scroll));
    return scroll;
}
