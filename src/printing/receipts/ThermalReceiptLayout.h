#pragma once

#include "printing/layout/LayoutDocument.h"

struct ReceiptFacts;

// The receipt of a sale on a 72 mm roll page as long as its content.
LayoutDocument thermalReceiptDocument(const ReceiptFacts &facts, const FontTheme &fonts);
