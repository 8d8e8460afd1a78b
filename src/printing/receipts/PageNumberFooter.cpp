/*
 * Makes the page number line, with a gap of 6 above it.
 */
#include "PageNumberFooter.h"

#include "ReceiptStyle.h"
#include "printing/layout/Layout.h"

LayoutNodePtr pageNumberFooter(int page, int pageCount)
{
    // The null node tells the caller that there is no footer.
    if (pageCount < 2)
        return nullptr;
    return layout::padded(
        layout::text(QStringLiteral("Página %1 de %2").arg(page).arg(pageCount),
                     {.size = 8, .color = receiptPalette::kNoteGrey, .align = Qt::AlignRight}),
        QMarginsF(0, 6, 0, 0));
}
