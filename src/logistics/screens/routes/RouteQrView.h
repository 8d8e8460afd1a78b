#pragma once

#include "printing/layout/ModuleMatrix.h"

#include <QLabel>

// The QR code of a route's directions link, 190 by 190 with a quiet zone of 4 modules, dark
// on white, at error correction L; when the link is too long for a QR code, the notice to send
// the route by WhatsApp stands in its place.
class RouteQrView final : public QLabel
{
    Q_OBJECT

public:
    explicit RouteQrView(const QString &link, QWidget *parent = nullptr);

    bool holdsCode() const { return m_holdsCode; }

private:
    bool m_holdsCode = false;
};
