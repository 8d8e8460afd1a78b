#pragma once

// Opens the tax agency's web portal (ArcaSettings::portalUrl) in the external browser; does
// nothing when the address is empty or cannot be launched.
void openArcaPortal();
