#pragma once

#include "logistics/RouteShare.h"

#include <QDialog>

// "Compartir Hoja de Ruta GPS": the QR code of the directions and "Enviar a Chofer por
// WhatsApp", which opens the share text in WhatsApp or, when no application takes the link,
// copies it and says "Copiado al portapapeles". The dialog stays open.
class RouteShareDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit RouteShareDialog(RouteShare share, QWidget *parent = nullptr);

    void sendRouteToDriver();

private:
    RouteShare m_share;
};
