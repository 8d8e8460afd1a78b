#pragma once

#include "printing/layout/LayoutDocument.h"

struct ReceiptFacts;

// The receipt of a sale as a formal invoice on A4 pages.
LayoutDocument a4ReceiptDocument(const ReceiptFacts &facts, const FontTheme &fonts);
