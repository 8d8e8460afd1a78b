#pragma once

#include <QFrame>
#include <QHash>
#include <QSet>
#include <QString>

class BusinessAvatar;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the side menu shows, given by the main shell on every refresh.
struct SideMenuModel
{
    int selected = 0;
    QString businessName; // never empty
    QString logoPath;
    QSet<QString> permissions;
};

// The navigation of the main window, 250 wide: the business's avatar and name, the registered
// modules the user may see grouped by area, and the ways to leave (change of user, logout).
class SideMenu final : public QFrame
{
    Q_OBJECT

public:
    explicit SideMenu(QWidget *parent = nullptr);

    void setModel(const SideMenuModel &model);
    const SideMenuModel &model() const { return m_model; }
    BusinessAvatar *avatar() const { return m_avatar; }

Q_SIGNALS:
    void moduleChosen(int index);
    void changeUserRequested();
    void logoutRequested();

private:
    void rebuildEntries();
    void markSelected();
    QPushButton *makeEntry(int index, bool inGroup);

    SideMenuModel m_model;
    BusinessAvatar *m_avatar;
    QLabel *m_name;
    QWidget *m_entries;
    QVBoxLayout *m_entriesLayout;
    QHash<int, QPushButton *> m_entryButtons;
    bool m_built = false;
    // Whether each group is open: at first when it holds the selected module, then as the user leaves it.
    QHash<QString, bool> m_expanded;
};
