#include "SalesChanges.h"

// Gives the whole process one shared emitter, created at first use.
SalesChanges &SalesChanges::instance()
{
    static SalesChanges processChanges;
    return processChanges;
}
