#include "ImageNode.h"

#include "LayoutContext.h"

#include <QPainter>

namespace {

// Images are embedded at no more than this resolution at the size they are drawn: sharp on
// any printer, and a photo taken as a logo does not swell every document.
constexpr qreal kMaxImageDpi = 300;

} // namespace

ImageNode::ImageNode(QImage image, QSizeF box)
    : m_image(std::move(image))
    , m_box(box)
{
}

QSizeF ImageNode::measure(const LayoutContext &, qreal maxWidth) const
{
    if (m_box.width() <= maxWidth)
        return m_box;
    return m_box * (maxWidth / m_box.width());
}

void ImageNode::paint(LayoutContext &context, const QRectF &rect) const
{
    if (m_image.isNull())
        return;
    const QSizeF box = measure(context, rect.width());
    const QSizeF fitted = QSizeF(m_image.size()).scaled(box, Qt::KeepAspectRatio);
    const QPointF topLeft(rect.left() + (rect.width() - fitted.width()) / 2,
                          rect.top() + (box.height() - fitted.height()) / 2);
    const QSize most = (fitted * kMaxImageDpi / 72).toSize();
    const QImage image = m_image.width() > most.width() || m_image.height() > most.height()
                             ? m_image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : m_image;
    context.painter()->drawImage(QRectF(topLeft, fitted), image);
}
