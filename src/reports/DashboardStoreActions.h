#pragma once

class QWidget;

// The dashboard's two web-store tiles, "Editor del Sitio" and "Ver Mi Tienda Web". The web
// store module installs its actions at start-up; until then none is installed and the
// dashboard shows both tiles disabled. Each action starts its own asynchronous work and tells
// its outcome on the given screen.
class DashboardStoreActions
{
public:
    virtual ~DashboardStoreActions() = default;

    virtual void openEditorFromDashboard(QWidget *screen) = 0;
    virtual void openPublishedStore(QWidget *screen) = 0;

    // The installed actions, else nullptr.
    static DashboardStoreActions *installed();
    // Installs the actions (nullptr removes them). The caller keeps ownership.
    static void setInstance(DashboardStoreActions *actions);
};
