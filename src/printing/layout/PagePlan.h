#pragma once

#include "LayoutNode.h"

#include <QList>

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
