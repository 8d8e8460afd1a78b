/*
 * Runs a guided tour as a child widget that covers the whole window. visibleTourSteps() picks the
 * steps, start() builds the overlay, and the constructor shows step 0 at once, so the list must
 * hold at least one step. showStep() brings the target into view, fills the bubble and repaints;
 * next() moves m_index forward until the steps run out, and skip() closes. Targets are guarded
 * pointers that turn null when their widget is destroyed during the tour.
 */
#include "TourOverlay.h"

#include "ui/ThemeStyle.h"

#include <QEvent>

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kHighlightMargin = 6;
constexpr int kBubbleWidth = 320;

// The tab pages that keep the anchor out of sight, innermost first (none while it is shown);
// nothing when anything else hides it.
std::optional<QList<QWidget *>> hidingTabPages(QWidget *anchor, const QWidget *window)
{
    QList<QWidget *> pages;
    for (QWidget *widget = anchor; widget && widget != window; widget = widget->parentWidget()) {
        // isHidden() is about this very widget, while isVisible() would also be false for
        // everything inside a hidden page. So the loop stops only at the widgets that cause the
        // hiding.
        if (!widget->isHidden())
            continue;
        // A QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
        // grandparent. showStep() relies on this same pair of parents.
        auto *stack = qobject_cast<QStackedWidget *>(widget->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (!tabs || tabs->indexOf(widget) < 0)
            return std::nullopt;
        pages.append(widget);
    }
    return pages;
}

} // namespace

QList<TourStep> visibleTourSteps(QWidget *window, const QStringList &highlightKeys)
{
    QList<TourStep> steps;
    if (!window || !window->isVisible())
        return steps;
    const QList<QWidget *> anchors = window->findChildren<QWidget *>();
    for (const QString &key : highlightKeys) {
        for (QWidget *anchor : anchors) {
            // The optional is tested for having a value, not for a filled list: an anchor in plain
            // view gives an empty list and passes, and only nullopt rejects it.
            if (anchor->property("guideKey").toString() == key && hidingTabPages(anchor, window)) {
                steps.append({anchor, anchor->property("guideText").toString()});
                // The first usable widget for a key wins, so a key carried by several widgets
                // gives one step.
                break;
            }
        }
    }
    return steps;
}

TourOverlay *TourOverlay::start(QWidget *window, QList<TourStep> steps)
{
    if (TourOverlay *running = current(window))
        running->deleteLater();
    auto *overlay = new TourOverlay(window, std::move(steps));
    // A child added to a window already on screen stays hidden until show(); raise() then puts it
    // above its siblings.
    overlay->show();
    overlay->raise();
    return overlay;
}

TourOverlay *TourOverlay::current(const QWidget *window)
{
    for (TourOverlay *overlay : window->findChildren<TourOverlay *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A closed overlay remains a child of the window until the event loop deletes it; the
        // property set in skip() keeps it from being taken for a running tour in the meantime.
        if (!overlay->property("closing").toBool())
            return overlay;
    }
    return nullptr;
}

TourOverlay::TourOverlay(QWidget *window, QList<TourStep> steps)
    : QWidget(window), m_steps(std::move(steps)), m_bubble(new QWidget(this)), m_text(new QLabel(m_bubble)),
      m_next(new QPushButton(m_bubble))
{
    setObjectName(QStringLiteral("tourOverlay"));
    setGeometry(window->rect());
    // No layout manages the overlay, so it watches the window's events to follow its size.
    window->installEventFilter(this);

    const Theme &palette = appliedTheme();
    m_bubble->setObjectName(QStringLiteral("tourBubble"));
    m_bubble->setAttribute(Qt::WA_StyledBackground);
    m_bubble->setStyleSheet(QStringLiteral("#tourBubble { background: #FFFFFF; border-radius: 12px; }"
                                           "QLabel { color: #1F2933; font-size: 14px; }"));
    m_bubble->setFixedWidth(kBubbleWidth);
    m_text->setObjectName(QStringLiteral("tourText"));
    m_text->setWordWrap(true);
    // Markup in an explanation shows as typed.
    m_text->setTextFormat(Qt::PlainText);
    auto *skip = new QPushButton(QStringLiteral("Saltar"), m_bubble);
    skip->setObjectName(QStringLiteral("tourSkip"));
    skip->setFlat(true);
    m_next->setObjectName(QStringLiteral("tourNext"));
    m_next->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; padding: 6px 14px; }")
                              .arg(palette.primary.name(), palette.onPrimary.name()));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(skip);
    buttons->addStretch(1);
    buttons->addWidget(m_next);
    auto *layout = new QVBoxLayout(m_bubble);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    // The tour's buttons never take the keyboard focus, so that when the tour closes the focus
    // is still where the screen put it (the product search takes the next scan).
    skip->setFocusPolicy(Qt::NoFocus);
    m_next->setFocusPolicy(Qt::NoFocus);
    connect(m_next, &QPushButton::clicked, this, &TourOverlay::next);
    connect(skip, &QPushButton::clicked, this, &TourOverlay::skip);
    showStep();
}

QString TourOverlay::stepText() const
{
    return m_text->text();
}

void TourOverlay::next()
{
    // With three steps, index 0 showing and the target of step 1 gone, the index moves to 1, then
    // to 2, and step 2 is shown. If that target were gone too, the index would reach 3 and the
    // tour would close.
    ++m_index;
    // A step whose element went away in the meantime is passed over.
    while (m_index < m_steps.size() && !m_steps[m_index].target)
        ++m_index;
    if (m_index >= m_steps.size()) {
        skip();
        return;
    }
    showStep();
}

void TourOverlay::skip()
{
    setProperty("closing", true);
    hide();
    // Deletion is deferred because this runs from the click of a button the overlay owns; deleting
    // at once would destroy the sender while its signal is still being delivered.
    deleteLater();
}

void TourOverlay::showStep()
{
    // An element on another tab brings its tab forward.
    if (QWidget *target = m_steps[m_index].target) {
        // The list is innermost first and is walked backwards, so an outer tab is opened before
        // the one nested in it. A target already in view gives an empty list and changes no tab.
        const QList<QWidget *> pages =
            hidingTabPages(target, parentWidget()).value_or(QList<QWidget *>());
        for (auto page = pages.crbegin(); page != pages.crend(); ++page)
            qobject_cast<QTabWidget *>((*page)->parentWidget()->parentWidget())
                ->setCurrentWidget(*page);
    }
    m_text->setText(m_steps[m_index].text);
    m_next->setText(m_index + 1 < m_steps.size() ? QStringLiteral("Siguiente") : QStringLiteral("Listo"));
    placeBubble();
    update();
}

QRect TourOverlay::targetRect() const
{
    // value() gives a default step for an index out of range, so that case ends like a destroyed
    // target: an empty rectangle.
    QWidget *target = m_steps.value(m_index).target;
    if (!target)
        return {};
    // The overlay starts at the window's origin, so window coordinates are also its own. An
    // element of 100 x 30 at (50, 40) gives a rectangle of 112 x 42 at (44, 34).
    const QPoint topLeft = target->mapTo(parentWidget(), QPoint(0, 0));
    return QRect(topLeft, target->size()).adjusted(-kHighlightMargin, -kHighlightMargin, kHighlightMargin,
                                                   kHighlightMargin);
}

void TourOverlay::placeBubble()
{
    const QRect target = targetRect();
    // The wrapped explanation sets the height: a long one takes as many lines as it needs.
    const int wrapped = m_bubble->heightForWidth(kBubbleWidth);
    // heightForWidth() is not positive when the layout has no height that depends on the width;
    // the size hint serves then.
    const QSize size(kBubbleWidth, wrapped > 0 ? wrapped : m_bubble->sizeHint().height());
    // Below the element when there is room, else above it; kept inside the window.
    int y = target.bottom() + 12;
    // With a window 600 high, a target from 520 to 560 and a bubble of 120, 560 + 12 + 120 = 692
    // does not fit, so the bubble goes to 520 - 12 - 120 = 388.
    if (y + size.height() > height())
        y = target.top() - 12 - size.height();
    // std::clamp needs an upper limit not below the lower one, hence the inner max: a window 300
    // wide would give 300 - 320 - 8 = -28. At 1000 wide the limit is 672, where the bubble of an
    // element starting at 900 lands.
    const int x = std::clamp(target.left(), 8, std::max(8, width() - size.width() - 8));
    m_bubble->setGeometry(x, std::clamp(y, 8, std::max(8, height() - size.height() - 8)), size.width(), size.height());
}

void TourOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath dim;
    dim.addRect(rect());
    QPainterPath hole;
    hole.addRoundedRect(targetRect(), 10, 10);
    // Cutting the hole out of the dimmed area leaves the target at full brightness; without a
    // target there is no hole and the whole window is dimmed.
    painter.fillPath(dim.subtracted(hole), QColor(0, 0, 0, 150));
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2));
    painter.drawPath(hole);
}

bool TourOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeBubble();
    }
    // The resize is only observed: the base class returns false, so the window still handles the
    // event itself.
    return QWidget::eventFilter(watched, event);
}
