#pragma once

#include "CsvColumns.h"

#include <QCoroTask>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ProductRepository;

// One row of a CSV file that can be imported. A field is absent when the file holds no column
// for it (unmapped, or past the row's end): a matched product then keeps its value. A present
// number without a value is an empty cell.
struct CsvImportRow
{
    int index = 0;    // in the parsed rows: 1 is the first row after the header row
    QString code;     // the SKU cell, or a generated code (always a new product)
    QString name;
    std::optional<std::optional<double>> price;
    std::optional<std::optional<double>> cost;
    std::optional<std::optional<double>> stock;
    std::optional<std::optional<double>> minStock;
    std::optional<QStringList> categories;
    std::optional<QString> brand;
    std::optional<QString> supplier;
    std::optional<QString> unit;
};

// What a CSV file holds for the import preview and the import.
struct CsvAnalysis
{
    CsvColumnMapping mapping;
    QList<CsvImportRow> rows; // the rows to import, in file order
    QStringList problems;     // "Fila 7: …" for each row that cannot be imported
    std::optional<QString> error; // refused or unreadable: nothing to import
};

// Reads a CSV file and checks every row against the stored products, yielding to the event loop
// between batches; progress receives the rows checked and the rows in the file. Blank rows are
// ignored; a row with one cell, without a name, with a number cell that is not a number, with
// the code of a deleted product, or with a stock for a product sold through variants that
// differs from its stock (kVariantStockRefusal) is listed in problems. Needs "inventory.manage"; only one analysis
// runs at a time. A refusal or a file that cannot be read gives the error and no rows.
QCoro::Task<CsvAnalysis> analyzeCsvFile(const ProductRepository &products, QString path,
                                        std::function<void(int done, int total)> progress = {});

// What became of an import's write.
struct CsvImportResult
{
    int touched = 0;        // the products created or updated
    bool cancelled = false; // stopped on the way: nothing was written
};

// Told the rows written so far and the rows to write after each step of an import's write;
// answers whether to go on.
using CsvWriteProgress = std::function<bool(int written, int total)>;

// Writes the analysed rows in one transaction, or nothing when it fails or is stopped: a row
// matches the live product with its code, read again in the transaction, else it creates one;
// two rows with one code touch one product. Stock changes of matched products record their
// movements by the ledger's rule (recordStockChangeMovements, "Actualización vía CSV"); new
// products get "Importación Inicial CSV".
// The stock of a product sold through variants is never set from its own row: a row whose
// code is a variant's sku (and no product's barcode) sets that variant's stock, and only that.
// A row whose code now belongs only to a deleted product is left out. Needs
// "inventory.manage"; one import's write at a time.
//
// The live products are read 5,000 ids a step, then the rows are written in steps of at most
// 50 ms and 1,000 rows, with a return to the event loop after each step, inside one
// SteppedWrite: the window keeps painting, nothing of the import is read before it is all
// committed, and other writes are refused meanwhile. progress is told after each step; when it
// answers false the transaction is rolled back and the result says cancelled. analysis must
// outlive the task.
QCoro::Task<CsvImportResult> importProductsCsv(ProductRepository &products,
                                               const CsvAnalysis &analysis,
                                               CsvWriteProgress progress = {});
