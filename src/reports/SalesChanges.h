#pragma once

#include <QObject>

// Where the holders over sales in this module hear that sales were written. The start-up
// forwards the writers' signal here, so that this module needs no link to them.
class SalesChanges final : public QObject
{
    Q_OBJECT

public:
    static SalesChanges &instance();

Q_SIGNALS:
    void changed();
};
