/*
 * Covers a parent widget with a dark layer and a centred spinner while work runs. It is a child of
 * the widget it covers, which must not be null, and follows its size through an event filter.
 */
#include "BusyOverlay.h"

#include "ProgressSpinner.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

BusyOverlay::BusyOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("busyOverlay"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new ProgressSpinner(this), 0, Qt::AlignCenter);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

void BusyOverlay::setBusy(bool busy)
{
    setGeometry(parentWidget()->rect());
    setVisible(busy);
    if (busy) {
        raise();
        // Paints at once instead of at the next turn of the event loop, so the layer shows even if
        // the caller blocks right after.
        repaint();
    }
}

bool BusyOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BusyOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 89));
}
