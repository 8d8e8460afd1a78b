#include "ImageNode.h"

#include "LayoutContext.h"

#include <QPainter>

namespace {

// Images are embedded at no more than this resolution at the size they are drawn: sharp on
// any printer, and a photo taken as a logo does not swell every document.
constexpr qreal kMaxImageDpi = 300;

} // namespace

ImageNode::ImageNode(QImage image, QSizeF box, Fit fit)
    : m_image(std::move(image)), m_box(box), m_fit(fit)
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
    if (m_fit == Fit::Cover) {
        // The part of the image with the box's proportions, centred.
        const QSizeF part = box.scaled(QSizeF(m_image.size()), Qt::KeepAspectRatio);
        const QRect source(
            QPointF((m_image.width() - part.width()) / 2, (m_image.height() - part.height()) / 2)
                .toPoint(),
            part.toSize());
        const QSize most = (box * kMaxImageDpi / 72).toSize();
        QImage image = m_image.copy(source);
        if (image.width() > most.width() || image.height() > most.height())
            image = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        context.painter()->drawImage(QRectF(rect.topLeft(), box), image);
        return;
    }
    const QSizeF fitted = QSizeF(m_image.size()).scaled(box, Qt::KeepAspectRatio);
    const QPointF topLeft(rect.left() + (rect.width() - fitted.width()) / 2,
                          rect.top() + (box.height() - fitted.height()) / 2);
    const QSize most = (fitted * kMaxImageDpi / 72).toSize();
    const QImage image = m_image.width() > most.width() || m_image.height() > most.height()
                             ? m_image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : m_image;
    context.painter()->drawImage(QRectF(topLeft, fitted), image);
}
