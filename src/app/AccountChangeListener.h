#pragma once

#include <QtGlobal>

// What the user and role repositories tell after a write, so that whoever keeps state over
// those records (the shell state) can invalidate it. The repositories know nothing more of it.
class AccountChangeListener
{
public:
    virtual ~AccountChangeListener() = default;

    // Stored users were rewritten (a secret stored hashed) or one was removed.
    virtual void usersChanged() = 0;
    // A user was added.
    virtual void userAdded() = 0;
    // A user's record, role or personal permissions were edited.
    virtual void userEdited(qint64 id) = 0;
    // A role was stored.
    virtual void roleSaved() = 0;
};
