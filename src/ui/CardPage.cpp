/*
 * Lays out one card, centred, inside a scrolling page. Stretches around the card take up the spare
 * room, and updateMargins() sets the margins of both layouts at construction and again on each
 * resize. cardContentWidth() reads those margins back.
 */
#include "CardPage.h"

#include "WindowMetrics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

CardPage::CardPage(int maxCardWidth, QWidget *parent) : QWidget(parent)
{
    setProperty("page", true);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    m_outerLayout = new QVBoxLayout(content);
    scroll->setWidget(content);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);

    m_card = new QFrame(content);
    m_card->setProperty("card", true);
    m_card->setMaximumWidth(maxCardWidth);
    // Expanding sideways, but no taller than its content needs: the spare height goes to the
    // stretches, which keeps the card in the middle.
    m_card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setSpacing(0);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_card, 100);
    row->addStretch(1);
    m_outerLayout->addStretch();
    m_outerLayout->addLayout(row);
    m_outerLayout->addStretch();
    updateMargins();
}

// Worked out from the margins, not from the laid-out card. With a maximum of 480 and the wide
// margins, a page 1000 wide gives min(480, 1000 - 48) - 64 = 416; with the compact ones, a page
// 400 wide gives min(480, 376) - 40 = 336.
int CardPage::cardContentWidth() const
{
    const QMargins outer = m_outerLayout->contentsMargins();
    const QMargins inner = m_cardLayout->contentsMargins();
    return std::min(m_card->maximumWidth(), width() - outer.left() - outer.right()) - inner.left() - inner.right();
}

void CardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMargins();
}

void CardPage::updateMargins()
{
    const bool compact = isCompactWindow(this);
    const int side = compact ? 12 : 24;
    const int vertical = compact ? 12 : 32;
    m_outerLayout->setContentsMargins(side, vertical, side, vertical);
    const int inner = compact ? 20 : 32;
    m_cardLayout->setContentsMargins(inner, inner, inner, inner);
}
