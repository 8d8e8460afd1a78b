/*
 * Initialises libsodium once and keeps the result for later calls.
 */
#include "SodiumInit.h"

#include <sodium.h>

bool ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}
