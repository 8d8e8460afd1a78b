#pragma once

// Registers the clients module: its main-window page (module 4, "clients.view") and, once a
// session starts, the point of sale's new-client button, which opens the client form.
void registerClientsModule();
