/*
 * Builds the small grey page line at the right, or returns null when there are fewer than two
 * pages.
 */
#include "PageNumberFooter.h"

#include "layout/Layout.h"

LayoutNodePtr pageNumberFooter(int page, int pageCount)
{
    if (pageCount < 2)
        return nullptr;
    return layout::padded(layout::text(QStringLiteral("Página %1 de %2").arg(page).arg(pageCount),
                       {.size = 8, .color = QColor(0x61, 0x61, 0x61), .align = Qt::AlignRight}),
                  QMarginsF(0, 6, 0, 0));
}
