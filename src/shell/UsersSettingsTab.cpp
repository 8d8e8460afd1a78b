#include "UsersSettingsTab.h"

#include "SettingsScreen.h"
#include "UserDialogs.h"

#include "app/DefaultRoles.h"
#include "app/ShellState.h"

#include "ui/ConfirmDialog.h"
#include "ui/ElidedLabel.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace {

const QColor kDeepPurple(0x673AB7);
const QColor kBlueGrey(0x607D8B);

class Avatar final : public QWidget
{
public:
    Avatar(bool admin, QWidget *parent) : QWidget(parent), m_admin(admin) { setFixedSize(44, 44); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_admin ? kDeepPurple : kBlueGrey);
        p.drawEllipse(rect());
        paintIcon(p, QRectF(rect()).adjusted(11, 11, -11, -11), m_admin ? IconKind::AdminBadge : IconKind::Person,
                  Qt::white);
    }

private:
    bool m_admin;
};

QLabel *elided(const QString &text, QWidget *parent)
{
    return new ElidedLabel(text, parent);
}

class UsersTab final : public QWidget
{
public:
    UsersTab(ShellState &state, QWidget *parent)
        : QWidget(parent), m_state(state), m_header(new QBoxLayout(QBoxLayout::LeftToRight)),
          m_title(new ElidedLabel(QStringLiteral("Gestión de Usuarios y Cajeros"), this)),
          m_add(new QPushButton(themedIcon(IconKind::PersonAdd, IconTone::OnPrimary), QStringLiteral("Nuevo Empleado"), this)),
          m_list(new QVBoxLayout)
    {
        setObjectName(QStringLiteral("settingsPage_usuarios"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 0);
        column->setSpacing(12);
        m_title->setObjectName(QStringLiteral("usersTitle"));
        m_add->setObjectName(QStringLiteral("newUserButton"));
        m_add->setProperty("variant", QStringLiteral("filled"));
        m_header->setSpacing(12);
        m_header->addWidget(m_title, 1);
        m_header->addWidget(m_add);
        column->addLayout(m_header);
        auto *divider = new QFrame(this);
        divider->setProperty("divider", true);
        divider->setFixedHeight(1);
        column->addWidget(divider);
        auto *scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QWidget(scroll);
        content->setLayout(m_list);
        m_list->setContentsMargins(0, 4, 0, 80);
        m_list->setSpacing(10);
        m_list->setAlignment(Qt::AlignTop);
        scroll->setWidget(content);
        column->addWidget(scroll, 1);

        connect(m_add, &QPushButton::clicked, this, [this] {
            ModalDialog<NewUserDialog> dialog(m_state, this);
            dialog.exec();
        });
        for (StateHolderBase *watched : std::initializer_list<StateHolderBase *>{
                 &state.allUsers(), &state.roleList(), &state.currentUser()})
            connect(watched, &StateHolderBase::changed, this, &UsersTab::refresh);
        refresh();
        layoutHeader(450);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        layoutHeader(width());
    }

private:
    void layoutHeader(int width)
    {
        const bool sideBySide = width >= 450;
        m_header->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_title->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(sideBySide ? 18 : 16));
        m_add->setSizePolicy(sideBySide ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void clearList()
    {
        // Later: the card whose button led here may still be on the call stack.
        while (QLayoutItem *item = m_list->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                widget->hide();
                widget->deleteLater();
            }
            delete item;
        }
    }

    QLabel *centred(const QString &text)
    {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("usersListText"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    }

    void refresh()
    {
        clearList();
        QList<User> listed;
        try {
            for (const User &user : m_state.allUsers().value()) {
                if (user.isActive)
                    listed << user;
            }
        } catch (const DatabaseError &e) {
            m_list->addWidget(centred(QStringLiteral("Error: ") + e.message()));
            return;
        }
        if (listed.isEmpty()) {
            m_list->addWidget(centred(QStringLiteral("No hay usuarios registrados.")));
            return;
        }
        const int admins = int(std::count_if(listed.begin(), listed.end(), [](const User &u) { return isAdmin(u); }));
        QHash<QString, Role> roles;
        try {
            for (const Role &role : m_state.roleList().value())
                roles.insert(role.code, role);
        } catch (const DatabaseError &) {
            // Raw codes are shown meanwhile.
        }
        const std::optional<User> &current = m_state.currentUser().value();
        for (const User &user : listed)
            m_list->addWidget(card(user, roles, admins, current && current->id == user.id));
    }

    QWidget *card(const User &user, const QHash<QString, Role> &roles, int admins, bool isCurrent)
    {
        auto *card = new QFrame(this);
        card->setObjectName(QStringLiteral("userCard_%1").arg(user.id));
        card->setProperty("card", true);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(14, 12, 8, 12);
        row->setSpacing(14);
        row->addWidget(new Avatar(isAdmin(user), card), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *nameRow = new QHBoxLayout;
        nameRow->setSpacing(8);
        QLabel *name = elided(user.name, card);
        name->setObjectName(QStringLiteral("userName"));
        name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
        // As wide as the name needs, cut only when the card is narrower; "Vos" right after it.
        name->ensurePolished();
        name->setMaximumWidth(name->fontMetrics().horizontalAdvance(user.name) + 4);
        nameRow->addWidget(name, 100);
        if (isCurrent) {
            auto *chip = new QLabel(QStringLiteral("Vos"), card);
            chip->setObjectName(QStringLiteral("currentUserChip"));
            chip->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px; padding: 1px 8px;"
                                               " font-size: 11px; font-weight: bold;")
                                    .arg(cssColor(withOpacity(appliedTheme().primary, 0.16)), cssColor(appliedTheme().primary)));
            nameRow->addWidget(chip);
        }
        nameRow->addStretch(1);
        texts->addLayout(nameRow);
        QLabel *email = elided(user.email, card);
        email->setProperty("textRole", QStringLiteral("muted"));
        email->setStyleSheet(QStringLiteral("font-size: 12px;"));
        texts->addWidget(email);
        const bool custom = !user.permissionExtras.value_or(QStringList()).isEmpty()
                            || !user.permissionDenies.value_or(QStringList()).isEmpty();
        const auto role = roles.constFind(user.role);
        QLabel *roleLine = elided(QStringLiteral("Rol: ") + (role != roles.constEnd() ? role->name : user.role)
                                      + (custom ? QStringLiteral(" • permisos personalizados") : QString()),
                                  card);
        roleLine->setObjectName(QStringLiteral("userRoleLine"));
        roleLine->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: bold;"));
        texts->addWidget(roleLine);
        row->addLayout(texts, 1);

        auto *edit = new QToolButton(card);
        edit->setObjectName(QStringLiteral("editUserButton"));
        edit->setIcon(themedIcon(IconKind::Edit, IconTone::Primary));
        edit->setIconSize(QSize(22, 22));
        edit->setToolTip(QStringLiteral("Editar usuario"));
        row->addWidget(edit);
        auto *remove = new QToolButton(card);
        remove->setObjectName(QStringLiteral("deleteUserButton"));
        const bool lastAdmin = isAdmin(user) && admins <= 1;
        remove->setIcon(themedIcon(IconKind::DeleteForever, lastAdmin ? IconTone::Muted : IconTone::Error));
        remove->setIconSize(QSize(22, 22));
        remove->setToolTip(lastAdmin ? QStringLiteral("Único administrador (requiere otro para eliminar)")
                                     : QStringLiteral("Eliminar usuario"));
        row->addWidget(remove);
        connect(edit, &QToolButton::clicked, this, [this, user] { editUser(user); });
        connect(remove, &QToolButton::clicked, this, [this, user] { deleteUser(user); });
        return card;
    }

    void editUser(const User &user)
    {
        ModalDialog<EditUserDialog> dialog(m_state, user, this);
        if (dialog.exec())
            showSnackBar(this, dialog->successText(), SnackKind::Success);
    }

    void deleteUser(const User &user)
    {
        if (const std::optional<QString> refused = m_state.users().checkDeleteUser(user)) {
            showSnackBar(this, *refused, SnackKind::Warning);
            return;
        }
        ModalDialog<ConfirmDialog> confirm(this, QStringLiteral("Eliminar a ") + user.name, QStringLiteral("Cancelar"),
                                           QStringLiteral("Eliminar Definitivamente"), IconKind::DeleteForever, IconTone::Error);
        confirm->setObjectName(QStringLiteral("deleteUserDialog"));
        confirm->addText(
            QStringLiteral(
                "¿Estás seguro de que deseás eliminar permanentemente al usuario \"%1\" (%2)?\n\n"
                "Esta acción borrará la cuenta de la base de datos.")
                .arg(user.name, user.email));
        confirm->confirmButton()->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; }").arg(cssColor(appliedTheme().error)));
        if (!confirm.exec())
            return;
        const Outcome removed = m_state.users().deleteUser(user);
        showSnackBar(this, removed.message, removed.succeeded ? SnackKind::Success : SnackKind::Error);
    }

    ShellState &m_state;
    QBoxLayout *m_header;
    ElidedLabel *m_title;
    QPushButton *m_add;
    QVBoxLayout *m_list;
};

} // namespace

QWidget *buildUsersSettingsTab(SettingsForm &, bool, QPointer<SettingsScreen> screen)
{
    return new UsersTab(screen->state(), nullptr);
}
