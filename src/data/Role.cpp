/*
 * Builds a new role, raising two flags that the member defaults leave false.
 */
#include "Role.h"

Role initRole()
{
    Role role;
    role.isActive = true;
    role.isSystem = true;
    return role;
}
