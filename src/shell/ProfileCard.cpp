/*
 * Shows which business profile is active and offers to switch it or to put a shortcut to it on the
 * desktop. The profile is looked up once, in the constructor, and kept as a copy that the label
 * and the shortcut both use. Switching is handed to switchProfile() with the database the card was
 * given.
 */
#include "ProfileCard.h"

#include "DesktopShortcut.h"
#include "ProfileSwitch.h"

#include "app/ProfileStore.h"

#include "ui/Icons.h"
#include "ui/SnackBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ProfileCard::ProfileCard(Database &db, QWidget *parent)
    : QFrame(parent), m_shortcut(new QPushButton(themedIcon(IconKind::Desktop, IconTone::Primary),
                                                 QStringLiteral("Acceso directo"), this))
{
    setObjectName(QStringLiteral("profileCard"));
    setProperty("card", true);
    const ProfileList list = ProfileStore::instance().loadProfileList();
    for (const ProfileEntry &entry : list.perfiles) {
        // Without an active id in the list, or with an id that matches no entry, m_active stays
        // empty and the label says "(sin perfil)".
        if (list.activo && entry.id == *list.activo)
            m_active = entry;
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(16);
    layout->addWidget(new IconView(IconKind::Briefcase, 32, IconTone::Primary, this), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    auto *active = new QLabel(QStringLiteral("Perfil activo: ") + (m_active ? m_active->nombre : QStringLiteral("(sin perfil)")),
                              this);
    active->setObjectName(QStringLiteral("activeProfile"));
    // The name is shown literally, so one that contains markup is not rendered as rich text.
    active->setTextFormat(Qt::PlainText);
    active->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    column->addWidget(active);
    auto *note = new QLabel(QStringLiteral("Cada cliente tiene su propia base de datos (productos, ventas y usuarios separados)."),
                            this);
    note->setProperty("textRole", QStringLiteral("muted"));
    note->setWordWrap(true);
    column->addWidget(note);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *change = new QPushButton(themedIcon(IconKind::Swap, IconTone::OnPrimary), QStringLiteral("Cambiar de perfil"), this);
    change->setObjectName(QStringLiteral("switchProfileButton"));
    change->setProperty("variant", QStringLiteral("filled"));
    buttons->addWidget(change);
    m_shortcut->setObjectName(QStringLiteral("profileShortcutButton"));
    // createShortcut() dereferences m_active without a test; it relies on the button being hidden
    // when there is no profile.
    m_shortcut->setVisible(m_active.has_value());
    buttons->addWidget(m_shortcut);
    buttons->addStretch();
    column->addSpacing(4);
    column->addLayout(buttons);
    layout->addLayout(column, 1);

    // The database is captured by reference, so it has to outlive the card.
    connect(change, &QPushButton::clicked, this, [this, &db] { switchProfile(this, db); });
    connect(m_shortcut, &QPushButton::clicked, this, &ProfileCard::createShortcut);
}

void ProfileCard::createShortcut()
{
    // No second click can start the work again while the shortcut is being made.
    m_shortcut->setEnabled(false);
    try {
        createDesktopShortcut(*m_active);
        showSnackBar(this, QStringLiteral("Acceso directo \"%1\" creado en el escritorio.").arg(desktopShortcutTitle(*m_active)),
                     SnackKind::Success);
    } catch (const std::exception &error) {
        showSnackBar(this, QString::fromUtf8(error.what()), SnackKind::Error);
    }
    // Reached after success and after a caught exception alike, so a failed attempt can be
    // repeated.
    m_shortcut->setEnabled(true);
}
