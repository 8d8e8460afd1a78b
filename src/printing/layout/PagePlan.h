#pragma once

#include "LayoutNode.h"

#include <QList>

#include <chrono>

class LayoutContext;
struct LayoutDocument;

// The blocks of one page, each with the height it takes, and where the foot goes.
struct PlannedPage
{
    struct Block
    {
        LayoutNodePtr node;
        qreal height = 0;
        bool cut = false; // taller than a page: drawn cut at the page's foot
    };
    QList<Block> blocks;
    bool hasFoot = false;
};

// Where every block of the document goes, and the page height (the content's height for a
// roll page).
struct PagePlan
{
    QList<PlannedPage> pages;
    qreal pageHeight = 0;
};

PagePlan planPages(const LayoutDocument &document, const LayoutContext &context);

// The same plan made in steps, so that the event loop can run between them: on fixed pages one
// block is placed, or split at the page's foot, at a time. The document and the context must
// outlive it.
class PagePlanning
{
public:
    PagePlanning(const LayoutDocument &document, const LayoutContext &context);

    // Plans until the plan is complete (true) or until passes (false).
    bool advance(std::chrono::steady_clock::time_point until);
    // How far the planning has come, 0 to 1, by the height placed against the height measured.
    double progress() const { return m_progress; }
    // The plan, once advance() said it is complete.
    const PagePlan &plan() const { return m_plan; }

private:
    void start(qreal footer);
    void placeNext();
    void newPage();
    void placed(qreal height, qreal ahead);

    const LayoutDocument &m_document;
    const LayoutContext &m_context;
    qreal m_width;
    bool m_several = false; // planned for several pages (their footer may be taller)
    qreal m_room = 0;
    qreal m_left = 0;
    QList<LayoutNodePtr> m_pending;
    // The height still to place of the rest of a split block, first in m_pending (-1: none).
    qreal m_restAhead = -1;
    PagePlan m_plan;
    bool m_done = false;
    qreal m_placed = 0;
    double m_progress = 0;
};
