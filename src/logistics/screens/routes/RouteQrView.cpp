/*
 * Encodes the link once, at construction, and shows either the painted code or a text notice in
 * the same label. m_holdsCode becomes true only on the path that sets the pixmap.
 */
#include "RouteQrView.h"

#include "printing/BarcodeEncoder.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSide = 190;
constexpr int kQuietModules = 4;

QPixmap qrPixmap(const ModuleMatrix &matrix)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The quiet zone counts on both sides: 25 columns give 190 / 33, about 5.76 pixels a module.
    // The fraction is kept so that any matrix fills the side.
    const double module = double(kSide) / (matrix.columns + 2 * kQuietModules);
    for (int row = 0; row < matrix.rows; ++row)
        for (int column = 0; column < matrix.columns; ++column)
            if (matrix.isDark(row, column))
                painter.drawRect(QRectF((column + kQuietModules) * module,
                                        (row + kQuietModules) * module, module, module));
    return pixmap;
}

} // namespace

RouteQrView::RouteQrView(const QString &link, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("routeQr"));
    setAlignment(Qt::AlignCenter);
    const EncodedBarcode code = encodeQrCode(link, QrLevel::L);
    if (!code.isValid()) {
        setWordWrap(true);
        setText(QStringLiteral("La ruta tiene demasiadas paradas para un código QR: enviala por WhatsApp."));
        // Leaves before the fixed size is set, so the notice can take the room it needs.
        return;
    }
    m_holdsCode = true;
    setFixedSize(kSide, kSide);
    setPixmap(qrPixmap(code.matrix));
}
