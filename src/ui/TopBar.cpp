/*
 * Lays out a bar of fixed height whose title takes the spare width between leading buttons and
 * actions. Its colours come from the style sheet through the object names set here. The shadow
 * cannot be styled that way, so it is a graphics effect refreshed from the applied theme on change
 * events.
 */
#include "TopBar.h"

#include "ThemeStyle.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TopBar::TopBar(const QString &title, QWidget *parent)
    : QFrame(parent), m_layout(new QHBoxLayout(this)), m_title(new QLabel(title, this))
{
    setObjectName(QStringLiteral("topBar"));
    setFixedHeight(56);
    m_layout->setContentsMargins(12, 0, 12, 0);
    m_layout->setSpacing(8);
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setMinimumWidth(0);
    // The title's text width is ignored, so a long title is cut instead of forcing the window
    // wider.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_layout->addWidget(m_title, 1);
    setGraphicsEffect(new QGraphicsDropShadowEffect(this));
    updateShadow();
}

void TopBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString TopBar::title() const
{
    return m_title->text();
}

QToolButton *TopBar::addLeadingButton(IconKind icon, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setIcon(themedIcon(icon, IconTone::BarIcons));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    // Inserted at the very front: a second leading button would land left of the first.
    m_layout->insertWidget(0, button);
    return button;
}

void TopBar::addActionWidget(QWidget *widget)
{
    m_layout->addWidget(widget);
}

void TopBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        updateShadow();
    QFrame::changeEvent(event);
}

void TopBar::updateShadow()
{
    const Theme &theme = appliedTheme();
    // The cast relies on the effect set in the constructor; installing another kind, or none,
    // would break it.
    auto *shadow = static_cast<QGraphicsDropShadowEffect *>(graphicsEffect());
    shadow->setColor(theme.barShadow);
    // Elevation 2 gives a blur of 8 and an offset of 2 downwards.
    shadow->setBlurRadius(4.0 * theme.barElevation);
    shadow->setOffset(0, theme.barElevation);
}
