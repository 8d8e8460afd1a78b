/*
 * Draws a faint ring with a brighter arc that a timer moves round, the timer running only between
 * the show and hide events.
 */
#include "ProgressSpinner.h"

#include "ThemeStyle.h"

#include <QPainter>

ProgressSpinner::ProgressSpinner(QWidget *parent, int size)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progressSpinner"));
    setFixedSize(size, size);
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 12 degrees every 30 ms is a full turn in 30 ticks, about 0.9 s.
        m_angle = (m_angle + 12) % 360;
        update();
    });
}

void ProgressSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = width() / 10.0;
    // A stroke straddles its path, so the inset keeps it from being clipped at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(withOpacity(appliedTheme().primary, 0.18), pen));
    painter.drawEllipse(box);
    painter.setPen(QPen(appliedTheme().primary, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree, counterclockwise; the minus sign makes the arc
    // turn clockwise.
    painter.drawArc(box, -m_angle * 16, 100 * 16);
}

void ProgressSpinner::showEvent(QShowEvent *event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void ProgressSpinner::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}
