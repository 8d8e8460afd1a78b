#pragma once

// Registers the dashboard as the main window's first page (module 0, "dashboard.view").
void registerDashboardPage();
