#pragma once

#include "FontTheme.h"
#include "LayoutNode.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <functional>

inline constexpr qreal kPointsPerMillimetre = 72.0 / 25.4;

inline constexpr qreal millimetres(qreal mm)
{
    return mm * kPointsPerMillimetre;
}

// A document before it is drawn: its page, its fonts and its content.
// A page height of 0 makes a roll page, exactly as tall as its content, on one page.
// On fixed pages the body's blocks flow down the page; a block that does not fit starts the
// next page (a table continues there with its title rows).
struct LayoutDocument
{
    QString title;
    QString creator = QStringLiteral("Vendrix");
    FontTheme fonts;
    QSizeF pageSize; // points
    QMarginsF margins;
    // Drawn at the top of every page.
    LayoutNodePtr header;
    // When set, drawn in the header's place, given the page's number (from 1): a header that
    // changes from page to page, as tall as header on every page.
    std::function<LayoutNodePtr(int page)> pageHeader;
    // Blocks from top to bottom; blocks with a vertical flex share the free height of their page.
    QList<LayoutNodePtr> body;
    // Pinned to the foot of the last page.
    LayoutNodePtr foot;
    // Drawn at the very bottom of every page, given the page's number (from 1) and the count;
    // may return nothing.
    std::function<LayoutNodePtr(int page, int pageCount)> pageFooter;
};
