/*
 * Shows a business as its logo or, failing that, as a letter. setBusiness prepares both and asks
 * for a repaint; paintEvent then chooses by whether the image is null.
 */
#include "BusinessAvatar.h"

#include "ui/ThemeStyle.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSide = 40;
constexpr double kRadius = 8;

} // namespace

BusinessAvatar::BusinessAvatar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("businessAvatar"));
    setFixedSize(kSide, kSide);
}

void BusinessAvatar::setBusiness(const QString &name, const QString &logoPath)
{
    const QString trimmed = name.trimmed();
    // Spaces around the name do not count: "  kiosco" gives "K", and a blank name gives "M".
    m_letter = trimmed.isEmpty() ? QStringLiteral("M") : trimmed.left(1).toUpper();
    // Cleared first, so that an empty path or a missing file does not leave the former logo on
    // show.
    m_logo = QImage();
    if (!logoPath.isEmpty() && QFileInfo(logoPath).isFile())
        m_logo.load(logoPath);
    update();
}

void BusinessAvatar::paintEvent(QPaintEvent *)
{
    const Theme &theme = appliedTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    if (showsLogo()) {
        painter.save();
        painter.setClipPath(shape);
        // Scaled in device pixels to cover the square, then cropped evenly. At ratio 1.5 the
        // square is 60 × 60: a 200 × 100 logo becomes 120 × 60, and the source starts at x = (120
        // - 60) / 2 = 30.
        const QImage scaled = m_logo.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation);
        const QRectF source((scaled.width() - width() * devicePixelRatioF()) / 2,
                            (scaled.height() - height() * devicePixelRatioF()) / 2,
                            width() * devicePixelRatioF(), height() * devicePixelRatioF());
        painter.drawImage(QRectF(rect()), scaled, source);
        // Lifts the clip, which would otherwise cut the outer half of the border.
        painter.restore();
        painter.setPen(QPen(theme.outline, 1));
        painter.drawPath(shape);
        return;
    }
    painter.fillPath(shape, theme.primary);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(19);
    painter.setFont(font);
    painter.setPen(theme.onPrimary);
    painter.drawText(rect(), Qt::AlignCenter, m_letter);
}
