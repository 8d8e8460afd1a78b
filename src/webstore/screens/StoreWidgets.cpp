/*
 * Builds the web store's text labels with wrapping, literal text and an optional style role.
 */
#include "StoreWidgets.h"

#include <QLabel>

QLabel *storeLabel(const QString &text, QWidget *parent, const QString &role)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Without a role the property stays unset, so textRole selectors do not match.
    if (!role.isEmpty())
        label->setProperty("textRole", role);
    return label;
}
