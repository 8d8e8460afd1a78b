#pragma once

#include "ui/Icons.h"

#include <QString>

class QWidget;

// What the inventory screen's sections share.
namespace inventoryscreen {

struct TabKind
{
    QString plural;
    QString singular;
    QString type;
    IconKind icon;
};

// Tabs 1 to 4; any other number reads as categories.
TabKind tabKind(int tab);
// A confirmation whose confirming button is red; true when confirmed.
bool confirmRed(QWidget *over, const QString &title, const QString &text, const QString &confirm);
// Menu entries 48 high.
inline const QString kTallMenuItems =
    QStringLiteral("QMenu::item { padding: 14px 24px 14px 12px; }");

} // namespace inventoryscreen
