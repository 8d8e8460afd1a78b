/*
 * Makes new users active, although the member default is inactive.
 */
#include "User.h"

User initUser()
{
    User user;
    user.isActive = true;
    return user;
}
