#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

// The check boxes of the permission catalogue for one role: every key of the set ticked.
// Read-only for a role that grants all, with its notice instead of the two quick buttons.
class RolePermissionEditor final : public QWidget
{
    Q_OBJECT

public:
    RolePermissionEditor(const QSet<QString> &selected, bool readOnly, QWidget *parent = nullptr);

    const QSet<QString> &selected() const { return m_selected; }

Q_SIGNALS:
    void selectionChanged(const QSet<QString> &selected);

private:
    void setSelected(const QSet<QString> &selected);

    QSet<QString> m_selected;
    QVBoxLayout *m_rows;
    QHash<QString, QCheckBox *> m_boxes;
};

// One user's personal keys over the role: each catalogue key granted (in the extra set),
// revoked (in the denied set) or inherited from the role. A tap moves a key from inherited
// to revoked to granted and back to inherited.
class UserPermissionOverrides final : public QWidget
{
    Q_OBJECT

public:
    enum class State { Inherited, Revoked, Granted };

    UserPermissionOverrides(const QSet<QString> &roleKeys, const QSet<QString> &extra, const QSet<QString> &denied,
                            bool editable, QWidget *parent = nullptr);

    void setRoleKeys(const QSet<QString> &roleKeys);
    const QSet<QString> &extra() const { return m_extra; }
    const QSet<QString> &denied() const { return m_denied; }
    State stateOf(const QString &key) const;
    // What a tap on the key does.
    void tap(const QString &key);

Q_SIGNALS:
    void overridesChanged(const QSet<QString> &extra, const QSet<QString> &denied);

private:
    void setOverrides(const QSet<QString> &extra, const QSet<QString> &denied);
    void refresh();

    QSet<QString> m_roleKeys;
    QSet<QString> m_extra;
    QSet<QString> m_denied;
    bool m_editable;
    class Header;
    Header *m_header;
    QVBoxLayout *m_rows;
    QHash<QString, std::pair<QCheckBox *, QLabel *>> m_boxes; // the box and the key line
};
