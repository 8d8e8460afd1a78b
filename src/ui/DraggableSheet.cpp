/*
 * Lays a dimmed layer over a whole window, with a panel at its foot whose height is a share of the
 * window's. place() turns the share into geometry at construction, when the window resizes and
 * during a drag. The event filter watches both the window and the handle; a drag works on a share
 * of its own, which becomes the lasting one only on release.
 */
#include "DraggableSheet.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

DraggableSheet::DraggableSheet(QWidget *context, double share)
    : QWidget(context->window()),
      m_window(context->window()),
      m_share(std::clamp(share, kLowestShare, kHighestShare))
{
    setObjectName(QStringLiteral("draggableSheet"));
    // The sheet is deleted after close(), so a plain pointer to it must not be used once it has
    // been dismissed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("sheetPanel"));
    m_panel->setProperty("card", true);
    m_panel->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(0);

    m_handle = new QWidget(m_panel);
    m_handle->setObjectName(QStringLiteral("sheetDragHandle"));
    m_handle->setFixedHeight(20);
    m_handle->setCursor(Qt::SizeVerCursor);
    auto *handleLayout = new QHBoxLayout(m_handle);
    handleLayout->setContentsMargins(0, 6, 0, 6);
    auto *grip = new QFrame(m_handle);
    grip->setFixedSize(40, 5);
    grip->setStyleSheet(QStringLiteral("background: rgba(128,128,128,0.55); border-radius: 2px;"));
    handleLayout->addStretch();
    handleLayout->addWidget(grip);
    handleLayout->addStretch();
    m_handle->installEventFilter(this);
    layout->addWidget(m_handle);

    auto *scroll = new QScrollArea(m_panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget(scroll);
    m_body = new QVBoxLayout(holder);
    m_body->setContentsMargins(24, 4, 24, 24);
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);

    m_window->installEventFilter(this);
    place();
    show();
    raise();
}

void DraggableSheet::setContent(QWidget *content)
{
    m_content = content;
    m_body->addWidget(content);
    // The stretch keeps content shorter than the panel at the top. Earlier content is not removed,
    // so this is meant to be called once.
    m_body->addStretch();
}

void DraggableSheet::dismiss()
{
    if (m_dismissed)
        return;
    // Set before the signal, so that a slot calling dismiss() again returns at once. The signal
    // goes out before close(), while the sheet and its content still exist.
    m_dismissed = true;
    Q_EMIT dismissed();
    close();
}

void DraggableSheet::place()
{
    if (!m_window)
        return;
    setGeometry(m_window->rect());
    // A drag in progress wins over the lasting share. The floor of 0 avoids a negative height when
    // the pointer goes below the window's foot.
    const double share = std::max(m_dragShare.value_or(m_share), 0.0);
    const int height = int(m_window->height() * share);
    m_panel->setGeometry(0, m_window->height() - height, m_window->width(), height);
}

bool DraggableSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        place();
    } else if (watched == m_handle && m_window && m_window->height() > 0) {
        // Events of other types pass here too; the cast pointer is only read through
        // pointedShare(), which only the mouse cases call.
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The share that would put the panel's top edge at the pointer: in a window 800 high, y =
        // 200 gives 1 - 200 / 800 = 0.75.
        const auto pointedShare = [&] {
            return 1.0 - m_window->mapFromGlobal(mouse->globalPosition()).y() / m_window->height();
        };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dragShare = m_share;
            return true;
        case QEvent::MouseMove:
            if (m_dragShare) {
                // Only the upper bound applies while dragging, so the panel can follow the pointer
                // below the lowest share.
                m_dragShare = std::min(pointedShare(), kHighestShare);
                place();
            }
            return true;
        case QEvent::MouseButtonRelease:
            if (m_dragShare) {
                const double released = std::min(pointedShare(), kHighestShare);
                // Cleared before place(), which would otherwise go on using the drag's share. In a
                // window 800 high, a release at y = 480 gives 0.4 and dismisses the sheet; at y =
                // 320 it gives 0.6, which is kept.
                m_dragShare.reset();
                if (released < kLowestShare) {
                    dismiss();
                    return true;
                }
                m_share = released;
                place();
            }
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DraggableSheet::mousePressEvent(QMouseEvent *event)
{
    // The backdrop: the panel takes its own clicks.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        dismiss();
}

void DraggableSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
}
