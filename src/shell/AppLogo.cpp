/*
 * Paints the logo clipped to a circle or rounded square, with a drawn letter in its place when the
 * picture cannot be loaded. The look comes from the applied theme at each paint.
 */
#include "AppLogo.h"

#include "ui/ThemeStyle.h"

#include "data/KnownFolders.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QPixmap &shippedLogo()
{
    // Loaded at the first paint and shared by all logos; a failed load also stays for the life of
    // the process.
    static const QPixmap logo(
        QDir(KnownFolders::instance().executableFolder()).filePath(QStringLiteral("assets/images/logo.png")));
    return logo;
}

} // namespace

AppLogo::AppLogo(int size, std::optional<int> cornerRadius, QWidget *parent)
    : QWidget(parent), m_cornerRadius(cornerRadius)
{
    setObjectName(QStringLiteral("appLogo"));
    setFixedSize(size, size);
}

void AppLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel outline, centred on its path, inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    if (m_cornerRadius)
        shape.addRoundedRect(box, *m_cornerRadius, *m_cornerRadius);
    else
        shape.addEllipse(box);
    painter.setClipPath(shape);

    const Theme &theme = appliedTheme();
    if (!shippedLogo().isNull()) {
        painter.drawPixmap(rect(), shippedLogo());
    } else {
        painter.fillPath(shape, theme.primary);
        QFont font = this->font();
        font.setBold(true);
        font.setPixelSize(int(height() * 0.5));
        painter.setFont(font);
        painter.setPen(theme.onPrimary);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("V"));
    }
    // With the clip still set, the outer half of the outline would be cut away.
    painter.setClipping(false);
    painter.setPen(QPen(withOpacity(theme.outline, 1.0), 1));
    painter.drawPath(shape);
}
