#pragma once

#include "printing/layout/LayoutNode.h"

// "Página 2 de 3" at the right edge of a page of a document that runs over several pages;
// nothing on a document of one page.
LayoutNodePtr pageNumberFooter(int page, int pageCount);
