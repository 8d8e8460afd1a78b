/*
 * Turns text into a matrix of dark and light modules with the zint library. Both public functions
 * go through encode and differ only in symbology and option; a failure comes back as a Spanish
 * text in the result, never as an exception of its own.
 */
#include "BarcodeEncoder.h"

#include <zint.h>

#include <memory>

namespace {

// Lets unique_ptr free the zint symbol on every return path.
struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

EncodedBarcode encode(int symbology, const QString &data, int option1)
{
    EncodedBarcode result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("el texto está vacío.");
        return result;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        result.error = QStringLiteral("no hay memoria para generar el código.");
        return result;
    }
    symbol->symbology = symbology;
    // Tells zint that the bytes are UTF-8, matching toUtf8 below.
    symbol->input_mode = UNICODE_MODE;
    symbol->option_1 = option1;
    const QByteArray utf8 = data.toUtf8();
    const int status = ZBarcode_Encode(
        symbol.get(), reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()));
    // Lower non-zero codes are warnings, and the symbol is still usable then.
    if (status >= ZINT_ERROR) {
        switch (status) {
        case ZINT_ERROR_TOO_LONG:
            result.error = QStringLiteral("el texto es demasiado largo.");
            break;
        case ZINT_ERROR_INVALID_DATA:
            result.error = QStringLiteral("el texto tiene caracteres que este código no admite.");
            break;
        default:
            result.error = QStringLiteral("el texto no se puede codificar (%1).")
                               .arg(QString::fromLatin1(symbol->errtxt));
        }
        return result;
    }
    ModuleMatrix &matrix = result.matrix;
    matrix.rows = symbol->rows;
    matrix.columns = symbol->width;
    matrix.dark.resize(qsizetype(matrix.rows) * matrix.columns);
    // zint packs eight modules per byte, lowest bit first: column 10 is bit 2 of byte 1. The
    // matrix is flat, so row 2, column 3 of a 21-wide symbol is entry 45.
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column)
            matrix.dark[row * matrix.columns + column]
                = (symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
    }
    return result;
}

} // namespace

EncodedBarcode encodeCode128(const QString &data)
{
    // -1 leaves the option at zint's default.
    return encode(BARCODE_CODE128, data, -1);
}

EncodedBarcode encodeQrCode(const QString &data, QrLevel level)
{
    return encode(BARCODE_QRCODE, data, int(level));
}
