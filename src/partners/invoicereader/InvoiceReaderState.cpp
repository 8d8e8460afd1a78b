/*
 * Holds the invoice reader's state: the chosen file, the reading in progress, its error and the
 * editable rows. readFile() and retry() lead to startReading(), which clears the earlier results
 * and launches the runReading() coroutine; applyOutcome() then turns the outcome into rows or an
 * error. Rows share their ParsedInvoiceLine objects with m_readLines, so an edit is seen through
 * both. m_generation tells the current reading from those it has overtaken, and signals go out
 * after the state they announce is set.
 */
#include "InvoiceReaderState.h"

#include "InvoiceLineMatching.h"

#include "app/AiKeys.h"
#include "app/TypedNumber.h"

#include <QCoroTimer>

#include <cmath>

namespace {

constexpr double kMarkupWithoutMargin = 1.3;
// The printed total and the lines' sum agree within a peso.
constexpr double kTotalTolerance = 1;

} // namespace

// Whole quantities show no decimals and others show two: 3 gives "3" and 2.5 gives "2.50".
QString quantityCellText(double value)
{
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 2);
}

QString moneyCellText(double value)
{
    return QString::number(value, 'f', 2);
}

// Keeps the product's markup on the new cost: with cost 80 and price 100, a unit cost of 96 gives
// 96 * 1.25 = 120. Without a product or a positive stored cost it adds 30 %.
double suggestedPriceFor(const std::optional<Product> &product, double unitCost)
{
    if (product && product->costPrice.value_or(0) > 0) {
        const double cost = *product->costPrice;
        return unitCost * ((product->price - cost) / cost + 1);
    }
    return unitCost * kMarkupWithoutMargin;
}

// `products` is copied into m_products and then moved into the catalogue. Members are initialised
// in the order the class declares them, so m_products has to be declared before m_catalogue.
InvoiceReaderState::InvoiceReaderState(Supplier supplier, QList<Product> products, Environment environment,
                                       QObject *parent)
    : QObject(parent)
    , m_supplier(std::move(supplier))
    , m_products(products)
    , m_catalogue(std::make_shared<const InvoiceCatalogue>(std::move(products)))
    , m_environment(std::move(environment))
{
}

// The order of the tests sets the priority: without a file the view is Idle even if rows were
// added by hand, and an error hides any rows until it is cleared.
InvoiceReaderState::View InvoiceReaderState::view() const
{
    if (!m_filePath)
        return View::Idle;
    if (m_isReading)
        return View::Reading;
    if (m_errorText)
        return View::Error;
    return View::Results;
}

bool InvoiceReaderState::geminiActive() const
{
    // The function is tested first because calling an empty std::function throws.
    return m_environment.aiKeySetting && firstGeminiKey(m_environment.aiKeySetting()).has_value();
}

void InvoiceReaderState::readFile(const QString &path)
{
    m_filePath = path;
    startReading();
}

void InvoiceReaderState::retry()
{
    if (m_filePath)
        startReading();
}

void InvoiceReaderState::startReading()
{
    if (m_closed)
        return;
    m_isReading = true;
    m_errorText.reset();
    m_parsedInvoice.reset();
    m_readLines.clear();
    m_rows.clear();
    Q_EMIT rowsReset();
    Q_EMIT changed();

    InvoiceReadingRequest request;
    request.filePath = *m_filePath;
    request.supplier = m_supplier;
    request.catalogue = m_catalogue;
    // The key setting is asked for at each reading, so a key stored since the last one is used by
    // retry().
    request.aiKeySetting = m_environment.aiKeySetting ? m_environment.aiKeySetting() : std::nullopt;
    request.ownPostalCode = m_environment.ownPostalCode;
    request.gemini = m_environment.gemini;
    // Raising the generation here makes any reading still running stale before the new one begins.
    runReading(this, ++m_generation, std::move(request));
}

// Holds the state through a QPointer, which becomes null when the object is destroyed. That can
// happen during either await, so the check is repeated after each one before any member is used.
QCoro::Task<> InvoiceReaderState::runReading(QPointer<InvoiceReaderState> self, int generation,
                                             InvoiceReadingRequest request)
{
    // The reading view shows first, even for a file read at once; a reading overtaken or a
    // reader closed before this turn reads nothing.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self || self->m_generation != generation || self->m_closed)
        co_return;
    const InvoiceReadingOutcome outcome = co_await readInvoiceFile(std::move(request));
    // A later reading, or the reader's closing, makes this one's outcome stale.
    if (self && self->m_generation == generation && !self->m_closed)
        self->applyOutcome(outcome);
}

void InvoiceReaderState::applyOutcome(const InvoiceReadingOutcome &outcome)
{
    m_isReading = false;
    switch (outcome.kind) {
    case InvoiceReadingOutcome::Kind::Parsed:
        m_parsedInvoice = outcome.invoice;
        for (const ParsedInvoiceLine &line : outcome.invoice.lines) {
            auto shared = std::make_shared<ParsedInvoiceLine>(line);
            // The same object goes into both lists. Removing a row later leaves its line in
            // m_readLines, which invoiceTotalMatches() sums.
            m_readLines.append(shared);
            appendRow(shared);
        }
        // An invoice without a number leaves the number already held untouched.
        if (outcome.invoice.invoiceNumber && !outcome.invoice.invoiceNumber->isEmpty())
            m_invoiceNumber = *outcome.invoice.invoiceNumber;
        break;
    case InvoiceReadingOutcome::Kind::NoTextFound:
        m_errorText = outcome.error.value_or(QStringLiteral("No se detectó texto legible en el comprobante seleccionado."));
        break;
    case InvoiceReadingOutcome::Kind::Failed:
        m_errorText = outcome.error.value_or(QStringLiteral("Error al procesar el archivo: "));
        break;
    }
    Q_EMIT rowsReset();
    Q_EMIT changed();
    // Sent last, and for any kind of outcome, so a notice can accompany a successful reading.
    if (outcome.geminiNotice)
        Q_EMIT geminiNotice(*outcome.geminiNotice);
}

void InvoiceReaderState::appendRow(std::shared_ptr<ParsedInvoiceLine> line)
{
    InvoiceReaderRow row;
    row.quantityText = quantityCellText(line->quantity);
    row.unitCostText = moneyCellText(line->unitCost);
    row.suggestedPriceText = moneyCellText(line->suggestedPrice.value_or(0));
    // Moved only after the texts above have been read from the line.
    row.line = std::move(line);
    m_rows.append(std::move(row));
}

// The new line goes into the rows only, not into m_readLines, so it counts in computedTotal() but
// not in the check against the printed total.
void InvoiceReaderState::addManualRow()
{
    auto line = std::make_shared<ParsedInvoiceLine>();
    line->rawText = QStringLiteral("Fila manual");
    line->description = QStringLiteral("Nuevo Ítem");
    line->quantity = 1;
    line->suggestedPrice = 0;
    appendRow(std::move(line));
    Q_EMIT rowsReset();
    Q_EMIT changed();
}

void InvoiceReaderState::loadManually()
{
    // While an error is set view() stays on Error, so it must go before the new row can show.
    m_errorText.reset();
    addManualRow();
}

void InvoiceReaderState::removeRow(qsizetype row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    Q_EMIT rowsReset();
    Q_EMIT changed();
}

void InvoiceReaderState::setDescription(qsizetype row, const QString &text)
{
    m_rows[row].line->description = text;
    Q_EMIT rowValuesChanged(row);
}

// Keeps the text as typed and stores a usable number beside it. Blank or unreadable text counts as
// 1 for the quantity and 0 for the amounts, but only unreadable text sets the invalid flag.
// `index` must be an existing row, as it is not checked.
void InvoiceReaderState::setCellText(qsizetype index, Cell cell, const QString &text)
{
    InvoiceReaderRow &row = m_rows[index];
    ParsedInvoiceLine &line = *row.line;
    const std::optional<double> typed = parseTypedNumber(text);
    const bool invalid = !text.trimmed().isEmpty() && !typed;
    switch (cell) {
    case Cell::Quantity:
        row.quantityText = text;
        row.quantityInvalid = invalid;
        line.quantity = typed.value_or(1);
        line.subtotal = line.unitCost * line.quantity;
        break;
    case Cell::UnitCost:
        row.unitCostText = text;
        row.unitCostInvalid = invalid;
        line.unitCost = typed.value_or(0);
        line.subtotal = line.quantity * line.unitCost;
        // A new cost replaces the suggested price, even one typed by hand, so that cell's invalid
        // flag is cleared with it.
        line.suggestedPrice = suggestedPriceFor(line.product, line.unitCost);
        row.suggestedPriceText = moneyCellText(*line.suggestedPrice);
        row.suggestedPriceInvalid = false;
        break;
    case Cell::SuggestedPrice:
        row.suggestedPriceText = text;
        row.suggestedPriceInvalid = invalid;
        line.suggestedPrice = typed.value_or(0);
        break;
    }
    Q_EMIT rowValuesChanged(index);
    Q_EMIT changed();
}

void InvoiceReaderState::linkProduct(qsizetype index, const Product &product)
{
    InvoiceReaderRow &row = m_rows[index];
    ParsedInvoiceLine &line = *row.line;
    line.product = product;
    line.description = product.name;
    // Without both a cost and a price there is no margin to keep, and the line's current suggested
    // price stays.
    if (product.costPrice.value_or(0) > 0 && product.price > 0) {
        line.suggestedPrice = suggestedPriceFor(product, line.unitCost);
        row.suggestedPriceText = moneyCellText(*line.suggestedPrice);
        row.suggestedPriceInvalid = false;
    }
    Q_EMIT rowValuesChanged(index);
    Q_EMIT changed();
}

void InvoiceReaderState::markAsNewProduct(qsizetype index)
{
    // Only the link is dropped; the description and suggested price taken from the product remain.
    m_rows[index].line->product.reset();
    Q_EMIT rowValuesChanged(index);
    Q_EMIT changed();
}

double InvoiceReaderState::computedTotal() const
{
    double total = 0;
    for (const InvoiceReaderRow &row : m_rows)
        total += row.line->subtotal;
    return total;
}

bool InvoiceReaderState::invoiceTotalMatches() const
{
    // A missing or zero printed total gives nothing to compare with and counts as a match.
    if (!m_parsedInvoice || !m_parsedInvoice->total || *m_parsedInvoice->total == 0)
        return true;
    // Sums the lines as read, with their edits but regardless of removed or added rows: for lines
    // of 100 and 200 and a total of 300, removing the second still matches while computedTotal()
    // gives 100.
    double sum = 0;
    for (const auto &line : m_readLines)
        sum += line->subtotal;
    return std::abs(sum - *m_parsedInvoice->total) < kTotalTolerance;
}

bool InvoiceReaderState::hasInvalidCells() const
{
    return rowsRefusal().has_value();
}

std::optional<QString> InvoiceReaderState::rowsRefusal() const
{
    const auto any = [this](const auto &marked) {
        return std::any_of(m_rows.begin(), m_rows.end(), marked);
    };
    // Each test covers all rows before the next begins, so an unreadable cell in the last row is
    // reported ahead of a zero quantity in the first.
    if (any([](const InvoiceReaderRow &row) {
            return row.quantityInvalid || row.unitCostInvalid || row.suggestedPriceInvalid;
        }))
        return QStringLiteral("Revisá las celdas marcadas: no son números.");
    if (any([](const InvoiceReaderRow &row) {
            return row.quantityMarked() || row.unitCostMarked();
        }))
        return QStringLiteral(
            "Revisá las celdas marcadas: la cantidad y el costo deben ser mayores que 0.");
    return std::nullopt;
}

std::optional<InvoiceReaderState::CostNote> InvoiceReaderState::costChangeNote(qsizetype index) const
{
    const ParsedInvoiceLine &line = *m_rows[index].line;
    // The stored cost is the divisor below, so it must be positive.
    if (!line.product || line.product->costPrice.value_or(0) <= 0 || line.unitCost <= 0)
        return std::nullopt;
    const double previous = *line.product->costPrice;
    // From 80 to 100 gives "+25.0%" and from 100 to 90 gives "-10.0%"; the minus comes from the
    // number itself, so only the rise adds its sign.
    const double change = (line.unitCost - previous) / previous * 100;
    if (change == 0)
        return std::nullopt;
    const QString percent = QString::number(change, 'f', 1) + QLatin1Char('%');
    if (change > 0)
        return CostNote{QStringLiteral("↗ Costo subió +") + percent, true};
    return CostNote{QStringLiteral("↘ Costo bajó ") + percent, false};
}
