#pragma once

#include "app/ProfileEntry.h"

#include <QWidget>

#include <functional>
#include <optional>

class BusyOverlay;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class StyledTextField;

// The window that start-up shows when no business profile is chosen: it lists the profiles
// whose database exists, creates new ones, copies a profile's database to the backups folder,
// makes a desktop shortcut to a profile, and opens the chosen profile through its action.
class ProfilePickerApp final : public QWidget
{
    Q_OBJECT

public:
    // Opens the profile and starts the main application; throws on failure.
    using OpenAction = std::function<void(const QString &id)>;

    explicit ProfilePickerApp(OpenAction openProfile, QWidget *parent = nullptr);

    // Fills the shown list with the listed profiles whose database file exists.
    void loadPickerProfiles();
    void createProfileAndEnter();
    void openChosenProfile(const QString &id);
    void backupProfile(const QString &id);
    void createShortcut(const ProfileEntry &entry);
    // Shows a message in red above the actions, as after a failed opening.
    void setError(const std::optional<QString> &error);
    // Shows a warning in orange above the actions (a missing database, a rebuilt list) until
    // the picker closes.
    void setNotice(const std::optional<QString> &notice);
    bool isBusy() const { return m_busy; }

private:
    QWidget *buildCreateView();
    QWidget *buildListView();
    void showShownList();
    void setBusy(bool busy);

    OpenAction m_open;
    std::optional<ProfileList> m_shown;
    bool m_busy = false;
    bool m_addingAnother = false;

    QWidget *m_column;
    QStackedWidget *m_views;
    QWidget *m_loadingView;
    QWidget *m_createView;
    QWidget *m_listView;
    QVBoxLayout *m_cards;
    StyledTextField *m_name;
    QCheckBox *m_createShortcut;
    QPushButton *m_backToList;
    QLabel *m_listError;
    QLabel *m_createError;
    QLabel *m_listNotice;
    QLabel *m_createNotice;
    BusyOverlay *m_overlay;
};
