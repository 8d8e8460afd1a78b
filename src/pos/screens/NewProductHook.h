#pragma once

// Installs, at each session start, the point of sale's new-product button: it opens the
// catalogue's product editor in its own window.
void registerNewProductHook();
