#pragma once

// Starts libsodium once for the process. False when it cannot start; callers then refuse
// whatever they were asked to check.
bool ensureSodium();
