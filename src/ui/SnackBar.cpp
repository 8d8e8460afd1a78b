/*
 * Shows a message as a direct child of a top-level window, floating over its contents outside any
 * layout. showSnackBar finds the context's window, deletes the bar already there and creates the
 * new one, which then looks after itself: a timer deletes it and an event filter on the window
 * repositions it. A returned pointer is therefore good only until the bar expires, is replaced or
 * hidden, or its window goes.
 */
#include "SnackBar.h"

#include "ThemeStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

QColor backgroundOf(SnackKind kind)
{
    switch (kind) {
    case SnackKind::Success:
        return QColor(0x2E, 0x7D, 0x32);
    case SnackKind::Error:
        return QColor(0xC6, 0x28, 0x28);
    case SnackKind::Warning:
        return QColor(0xE6, 0x5C, 0x00);
    case SnackKind::Info:
        break;
    }
    return QColor(0x32, 0x32, 0x32);
}

constexpr int kMaxWidth = 560;
constexpr int kMargin = 24;

} // namespace

SnackBar::SnackBar(QWidget *window, const QString &text, SnackKind kind, std::chrono::milliseconds duration)
    : QFrame(window), m_label(new QLabel(text, this)), m_kind(kind), m_duration(duration)
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QFrame#snackBar { background: %1; border-radius: 8px; }"
                                 " QLabel { color: #FFFFFF; font-size: 14px; }")
                      .arg(cssColor(backgroundOf(kind))));
    // Markup in a message is shown literally, not interpreted.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_label);

    window->installEventFilter(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(duration);
    connect(&m_timer, &QTimer::timeout, this, &QObject::deleteLater);
    m_timer.start();
    // Comes after the label is in the layout, since the height is computed from it, and before
    // show() so the bar first appears in its place.
    place();
    show();
    raise();
}

QString SnackBar::text() const
{
    return m_label->text();
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void SnackBar::place()
{
    const QWidget *window = parentWidget();
    // A window 1000 wide gives 560, one 400 wide gives 352. Below 248 the bar stays at 200 and
    // eats into the margins.
    const int width = std::max(200, std::min(kMaxWidth, window->width() - 2 * kMargin));
    // The label wraps, so its height depends on the width just chosen.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setGeometry((window->width() - width) / 2, window->height() - height - kMargin, width, height);
}

SnackBar *showSnackBar(QWidget *context, const QString &text, SnackKind kind, std::chrono::milliseconds duration)
{
    QWidget *window = context->window();
    // Deleted at once rather than with deleteLater, so a lookup cannot find the old bar beside the
    // new one. Deleting null does nothing.
    delete currentSnackBar(window);
    return new SnackBar(window, text, kind, duration);
}

void hideSnackBar(const QWidget *context)
{
    delete currentSnackBar(context);
}

SnackBar *currentSnackBar(const QWidget *context)
{
    // A dialog is also a child object of its parent window; searching direct children only keeps
    // the dialog's bar from being taken for this window's.
    return context->window()->findChild<SnackBar *>(QString(), Qt::FindDirectChildrenOnly);
}
