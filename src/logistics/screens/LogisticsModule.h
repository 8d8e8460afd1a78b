#pragma once

// Registers the shipping page ("Repartos y Envíos", "shipping.view") with the tabs of
// deliveriesHubTabs, and the session hook that installs the delivery side's state over the
// profile's database while a session lives, its sale writes announced as the sales service's.
void registerLogisticsModule();
