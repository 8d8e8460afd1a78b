#pragma once

#include "printing/layout/LayoutDocument.h"

#include <QImage>

struct ReceiptData;

// The three pages of an edited receipt, given the decoded logo (null: none).
LayoutDocument editedRollDocument(const ReceiptData &receipt, const QImage &logo,
                                  const FontTheme &fonts, int widthMm);
LayoutDocument editedInvoiceDocument(const ReceiptData &receipt, const QImage &logo,
                                     const FontTheme &fonts);
LayoutDocument editedVoucherDocument(const ReceiptData &receipt, const QImage &logo,
                                     const FontTheme &fonts);
