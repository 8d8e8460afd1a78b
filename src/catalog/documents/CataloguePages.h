#pragma once

#include "CatalogueOptions.h"
#include "printing/layout/LayoutDocument.h"

// The catalogue as a document: a band on every page, the title block on the first, the
// products in the chosen layout (grouped by category when asked) and the paging footer.
LayoutDocument buildCataloguePages(const CataloguePdfBuilder &builder);

// The filters in force, joined by "  |  "; empty without any.
QString catalogueFilterText(const CatalogueOptions &options);
