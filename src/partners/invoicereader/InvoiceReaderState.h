#pragma once

#include "InvoiceReadingPipeline.h"
#include "InvoiceReadingResults.h"

#include "data/Product.h"
#include "data/Supplier.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class GeminiVisionService;
class InvoiceCatalogue;

// One row of the reader's table: the line it edits and what the user typed into its number
// cells, so a cell keeps its text (and its mark) while the value follows the typing.
struct InvoiceReaderRow
{
    std::shared_ptr<ParsedInvoiceLine> line;
    QString quantityText;
    QString unitCostText;
    QString suggestedPriceText;
    bool quantityInvalid = false; // the typed text is not a number
    bool unitCostInvalid = false;
    bool suggestedPriceInvalid = false;
    // Marked for correction: not a number, or (quantity and unit cost) not above 0.
    bool quantityMarked() const { return quantityInvalid || !(line->quantity > 0); }
    bool unitCostMarked() const { return unitCostInvalid || !(line->unitCost > 0); }
};

// The invoice reader's state: the file being read, the reading's outcome and the rows the
// user corrects before handing them to the purchase. Only the last reading started changes
// the state, and none after the reader closed.
class InvoiceReaderState final : public QObject
{
    Q_OBJECT

public:
    enum class View { Idle, Reading, Error, Results };
    enum class Cell { Quantity, UnitCost, SuggestedPrice };

    struct Environment
    {
        const GeminiVisionService *gemini = nullptr;
        std::function<std::optional<QString>()> aiKeySetting; // the settings' AI key text now
        QString ownPostalCode;
    };

    InvoiceReaderState(Supplier supplier, QList<Product> products, Environment environment,
                       QObject *parent = nullptr);

    const Supplier &supplier() const { return m_supplier; }
    void setSupplier(const Supplier &supplier) { m_supplier = supplier; }
    const QList<Product> &products() const { return m_products; }
    const std::optional<QString> &filePath() const { return m_filePath; }
    bool isReading() const { return m_isReading; }
    const std::optional<QString> &errorText() const { return m_errorText; }
    const std::optional<ParsedInvoice> &parsedInvoice() const { return m_parsedInvoice; }
    const QList<InvoiceReaderRow> &rows() const { return m_rows; }
    const QString &invoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString &text) { m_invoiceNumber = text; }
    const QHash<qint64, double> &newSalePrices() const { return m_newSalePrices; }
    View view() const;
    // The AI key setting holds a Gemini key.
    bool geminiActive() const;

    // Reads the file (again, when it is the chosen one); the previous rows are dropped.
    void readFile(const QString &path);
    void retry();
    void addManualRow();
    void removeRow(qsizetype row);
    void loadManually(); // the error view's "Cargar Manualmente"
    // Ends every reading's effect on this state (the reader closed).
    void close() { ++m_generation; m_closed = true; }

    void setDescription(qsizetype row, const QString &text);
    // A typed number: "," or "." as decimal mark. Empty takes the cell's fallback; a text
    // that is not a number also does, and marks the cell.
    void setCellText(qsizetype row, Cell cell, const QString &text);
    void linkProduct(qsizetype row, const Product &product);
    void markAsNewProduct(qsizetype row);

    double computedTotal() const;
    // The invoice's own lines (as read, with their edits) add up to its printed total.
    bool invoiceTotalMatches() const;
    bool hasInvalidCells() const;
    // Why the rows cannot go to the purchase yet (a marked cell), or none.
    std::optional<QString> rowsRefusal() const;
    // "↗ Costo subió +20.0%" (rising) or "↘ Costo bajó -12.5%", none without a change.
    struct CostNote { QString text; bool rising; };
    std::optional<CostNote> costChangeNote(qsizetype row) const;

Q_SIGNALS:
    void changed();
    // The rows were replaced or one was added or removed (the table rebuilds).
    void rowsReset();
    // The rows' values changed in place.
    void rowValuesChanged(qsizetype row);
    void geminiNotice(const QString &text);

private:
    void startReading();
    static QCoro::Task<> runReading(QPointer<InvoiceReaderState> self, int generation,
                                    InvoiceReadingRequest request);
    void applyOutcome(const InvoiceReadingOutcome &outcome);
    void appendRow(std::shared_ptr<ParsedInvoiceLine> line);

    Supplier m_supplier;
    QList<Product> m_products;
    std::shared_ptr<const InvoiceCatalogue> m_catalogue;
    Environment m_environment;

    std::optional<QString> m_filePath;
    bool m_isReading = false;
    std::optional<QString> m_errorText;
    std::optional<ParsedInvoice> m_parsedInvoice;
    QList<std::shared_ptr<ParsedInvoiceLine>> m_readLines; // the invoice's own lines
    QList<InvoiceReaderRow> m_rows;
    QString m_invoiceNumber;
    QHash<qint64, double> m_newSalePrices;
    int m_generation = 0;
    bool m_closed = false;
};

// A number as the rows' cells write it: whole without decimals ("3"), else two ("2.50").
QString quantityCellText(double value);
QString moneyCellText(double value);
// The suggested sale price for a unit cost: the linked product's price-to-cost ratio, or +30 %.
double suggestedPriceFor(const std::optional<Product> &product, double unitCost);
