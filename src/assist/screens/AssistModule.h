#pragma once

// Installs the guided tours, the AI key exchange with the store builder and the settings
// screen's hooks into them.
void registerAssistModule();
