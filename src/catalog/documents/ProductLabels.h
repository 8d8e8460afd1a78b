#pragma once

#include "printing/PdfFile.h"

#include <QString>

struct Product;

// The symbol a label carries: Code 128 ("Código Clásico") or a QR code ("Código QR Moderno").
enum class LabelCode { Classic, Qr };

// How many labels the quantity text asks for: a whole number above 0, else one.
int labelCopies(const QString &quantity);

// A sheet of identical labels of the product's name and barcode on A4 pages, named
// "Etiquetas_" + barcode (as a safe file name). Throws PrintingError when the barcode
// cannot be encoded ("No se pudieron generar las etiquetas: " + why).
PdfFile productLabelsPdf(const Product &product, LabelCode code, int copies);
