#pragma once

#include "DashboardShortcuts.h"

#include <QDialog>

class QListWidget;

// "Personalizar Accesos Directos": one check per catalogue tile over a working copy of the
// chosen keys. Checking appends the key at the end, unchecking removes its first occurrence.
class ShortcutChooser final : public QDialog
{
    Q_OBJECT

public:
    ShortcutChooser(const QList<DashboardShortcut> &catalogue, QStringList keys,
                    QWidget *parent = nullptr);

    const QStringList &workingKeys() const { return m_keys; }

private:
    QListWidget *m_list;
    QStringList m_keys;
};
