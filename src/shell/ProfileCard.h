#pragma once

#include "app/ProfileEntry.h"

#include <QFrame>

#include <optional>

class Database;
class QLabel;
class QPushButton;

// The card of the active business profile at the top of the settings' backup tab: its name,
// "Cambiar de perfil" (which may back up the open database db), and the profile's desktop
// shortcut.
class ProfileCard final : public QFrame
{
    Q_OBJECT

public:
    explicit ProfileCard(Database &db, QWidget *parent = nullptr);

private:
    void createShortcut();

    std::optional<ProfileEntry> m_active;
    QPushButton *m_shortcut;
};
