/*
 * Dims the parent and holds a full-height panel at its left edge. place() fits both to the
 * parent's size and the content's width whenever content is set, the drawer opens or the parent
 * resizes. The parent must not be null.
 */
#include "Drawer.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

Drawer::Drawer(QWidget *parent)
    : QWidget(parent), m_panel(new QFrame(this)), m_panelLayout(new QVBoxLayout(m_panel))
{
    setObjectName(QStringLiteral("drawer"));
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setObjectName(QStringLiteral("drawerPanel"));
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    parent->installEventFilter(this);
    hide();
}

void Drawer::setContent(QWidget *content)
{
    m_content = content;
    m_panelLayout->addWidget(content);
    // Moving a widget to a new parent hides it, so it has to be shown again.
    content->show();
    place();
}

void Drawer::open()
{
    place();
    show();
    raise();
    // Without the focus, Escape would not reach keyPressEvent().
    setFocus();
}

void Drawer::close()
{
    // Keeps closed() from being emitted for a drawer that is not showing.
    if (!isVisible())
        return;
    hide();
    Q_EMIT closed();
}

bool Drawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void Drawer::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}

void Drawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Drawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 102));
}

void Drawer::place()
{
    setGeometry(parentWidget()->rect());
    // A content with a minimum width of 280 and a hint of 240 gets 280; without content the panel
    // has no width.
    m_panel->setGeometry(0, 0, m_content ? std::max(m_content->minimumWidth(), m_content->sizeHint().width()) : 0, height());
}
