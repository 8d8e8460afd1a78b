#pragma once

#include "HumanHours.h"

#include <QObject>

// What the main shell's notice of clients waiting for a person needs from the support chat:
// the number of conversations waiting and the helpdesk's hours. The support chat installs it;
// while none is installed there is no notice.
class HelpdeskFeed : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Conversations waiting for a person; 0 while the list is not loaded or failed.
    virtual int waitingCount() const = 0;
    virtual HumanHoursSettings humanHours() const = 0;
    // The list is fetched (and kept fresh) only while someone watches it.
    virtual void setWatched(bool watched) = 0;

    static HelpdeskFeed *instance();
    static void setInstance(HelpdeskFeed *feed);

Q_SIGNALS:
    void changed();
};
