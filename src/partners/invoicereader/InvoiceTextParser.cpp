/*
 * Turns the text lines of an invoice into its number, date, total and item lines.
 * InvoiceTextReader walks the lines once; each goes through the tests for table header, invoice
 * number, date, total and noise, in that order, and what is left is tried as an item, if need be
 * joined with the next one or two lines. The found values gather in one ParsedInvoice.
 * parseInvoiceText runs the reader in one go, while parseInvoiceTextInTurns runs the same steps
 * but returns to the event loop between lines.
 */
#include "InvoiceTextParser.h"

#include "InvoiceLineMatching.h"

#include <QCoroTimer>
#include <QDate>
#include <QElapsedTimer>

#include <cmath>

namespace {

using Rx = QRegularExpression;

// Unicode properties make ñ and accented vowels count as letters; without them \b would see a word
// edge beside an "ó".
constexpr auto kInsensitive = Rx::CaseInsensitiveOption | Rx::UseUnicodePropertiesOption;

// Searched in the lower-cased line; any hit makes it a line without an item. "subtotal" holds
// an amount but never an item of its own. The tax-id, telephone and CAE patterns also mark lines
// whose numbers are never the invoice's.
struct NoisePattern
{
    const char *pattern;
    bool otherNumbers = false;
};
// Lines hit by a row without the flag are still searched for an invoice number, those with it are
// not. Date and total are looked for in both kinds, since readLine tests for noise after them.
const NoisePattern kNoisePatterns[] = {
    {R"(\bc\.?u\.?i\.?t\b)", true},
    {R"(\bi\.?i\.?b\.?b\b)", true},
    {R"(ingresos\s+brutos)", true},
    {R"(\bing\.?\s*brutos)", true},
    {R"(inicio\s+de\s+actividades)"},
    {R"(responsable\s+inscripto)"},
    {R"(monotributo)"},
    {R"(exento)"},
    {R"(se[ñn]or(?:/es)?[:\s])"},
    {R"(domicilio[:\s])"},
    {R"(direcci[oó]n[:\s])"},
    {R"(tel(?:/fax)?[:\s])", true},
    {R"(e-?mail[:\s])"},
    {R"(http[s]?://)"},
    {R"(www\.)"},
    {R"(condiciones\s+de\s+venta)"},
    {R"(cta\s*n[º°o]?[:\s])"},
    {R"(cuenta\s+corriente)"},
    {R"(remito\s*:)"},
    {R"(punto\s+de\s+venta)"},
    {R"(comp\.?\s*nro)"},
    {R"(cae[:\s])", true},
    {R"(vto\.?\s*cae)", true},
    {R"(base\s+imponible)"},
    {R"(iva\s+21)"},
    {R"(iva\s+10)"},
    {R"(i\.?v\.?a\.?[:\s])"},
    {R"(1\.?v\.?a\.?[:\s])"},
    {R"(percepci[oó]n)"},
    {R"(retenci[oó]n)"},
    {R"(av\.\s*[a-z]+)"},
    {R"(capital\s+federal)"},
    {R"(buenos\s+aires)"},
    {R"(\bsubtotal\b)"},
};

// The unit cost and the subtotal are read among this many amounts at the line's end.
constexpr qsizetype kAmountsAtTheEnd = 4;

struct AmountToken
{
    // Position among the line's tokens, not among its amounts; the description is cut out by it.
    qsizetype index;
    double value;
};

bool isTableHeader(const QString &lower)
{
    static const Rx header(
        QStringLiteral(R"(\b(cod|c[oó]digo)\b.*\b(cant|cantidad)\b.*\b(detalle|descripci[oó]n|art[ií]culo)\b)"),
        kInsensitive);
    const auto has = [&lower](const char *word) { return lower.contains(QLatin1String(word)); };
    return header.match(lower).hasMatch() || (has("cant") && has("detalle") && has("total"))
           || (has("cant") && has("unitario") && has("total"));
}

QString joinTokens(const QStringList &tokens, qsizetype from, qsizetype to)
{
    return tokens.mid(from, to - from).join(QLatin1Char(' '));
}

// A read item is worth keeping alone when its amount is above this; below it the next one
// or two lines are tried as the rest of a description that wrapped.
constexpr double kJoinBelowSubtotal = 10;

bool worthKeeping(const std::optional<ParsedInvoiceLine> &item)
{
    // Failing this does not drop an item: when no join does better, readLine still keeps one with
    // a subtotal of 5.
    return item && item->subtotal > kJoinBelowSubtotal;
}

QString padded(const QString &digits, int width)
{
    // Only fills up, never cuts: a five-digit point of sale stays at five digits.
    return digits.size() >= width ? digits : QString(width - digits.size(), QLatin1Char('0')) + digits;
}

QString numberFromRuns(const QString &pointOfSale, const QString &number)
{
    return padded(pointOfSale, 4) + QLatin1Char('-') + padded(number, 8);
}

} // namespace

// The postal code is lower-cased here because isNoiseLine looks for it in the lower-cased line.
InvoiceNoiseRules::InvoiceNoiseRules(const QString &ownPostalCode)
    : m_ownPostalCode(ownPostalCode.trimmed().toLower())
{
    // Each group searched as one alternation: one pass over the line instead of one a pattern.
    QStringList noise;
    QStringList numbers;
    for (const NoisePattern &pattern : kNoisePatterns)
        (pattern.otherNumbers ? numbers : noise)
            .append(QStringLiteral("(?:%1)").arg(QString::fromUtf8(pattern.pattern)));
    m_noise = Rx(noise.join(QLatin1Char('|')), kInsensitive);
    m_otherNumbers = Rx(numbers.join(QLatin1Char('|')), kInsensitive);
}

bool InvoiceNoiseRules::isNoiseLine(const QString &text, const QString &lower) const
{
    if (text.trimmed().size() < 3 || holdsOtherNumbers(text, lower)
        || m_noise.match(lower).hasMatch())
        return true;
    // Every string contains the empty one, so without the first test a missing postal code would
    // turn all lines into noise.
    return !m_ownPostalCode.isEmpty() && lower.contains(m_ownPostalCode);
}

bool InvoiceNoiseRules::holdsOtherNumbers(const QString &text, const QString &lower) const
{
    if (m_otherNumbers.match(lower).hasMatch())
        return true;
    // An invoice number such as "0003-29154" has the same shape, so the digits count as a
    // telephone only when "tel" is in the line too.
    static const Rx phone(QStringLiteral(R"(\b\d{4,5}[-\s]\d{4,5}\b)"));
    return phone.match(text).hasMatch() && lower.contains(QLatin1String("tel"));
}

// Reads one token as a number, or gives none. With both marks present the later one is the decimal
// mark: "1.234,56" and "1,234.56" both give 1234.56. A lone comma is always decimal, so "1,500" is
// 1.5.
std::optional<double> parseAmount(const QString &token)
{
    QString text = token.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const char *mark : {"$", "USD", "'", "%", "\"", " "})
        text.remove(QLatin1String(mark));
    const bool hasDot = text.contains(QLatin1Char('.'));
    const bool hasComma = text.contains(QLatin1Char(','));
    if (hasDot && hasComma) {
        if (text.lastIndexOf(QLatin1Char('.')) < text.lastIndexOf(QLatin1Char(','))) {
            text.remove(QLatin1Char('.'));
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        } else {
            text.remove(QLatin1Char(','));
        }
    } else if (hasComma) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (hasDot) {
        const QStringList parts = text.split(QLatin1Char('.'));
        // A single dot before exactly three digits separates thousands: "1.500" is 1500. The whole
        // part must be above 0, so "0.500" stays half a unit.
        if (parts.size() == 2 && parts[1].size() == 3) {
            bool fractionDigits = false;
            bool wholeDigits = false;
            parts[1].toLongLong(&fractionDigits);
            const qint64 whole = parts[0].toLongLong(&wholeDigits);
            if (fractionDigits && wholeDigits && whole > 0)
                text.remove(QLatin1Char('.'));
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Unlike parseItemLine this keeps zero and negative amounts, so the caller has to test the sign.
// "Total: $ 1.500,00" gives just 1500, as a "$" alone is no number.
QList<double> lineAmounts(const QString &text)
{
    QList<double> amounts;
    static const Rx blanks(QStringLiteral(R"(\s+)"));
    for (const QString &token : text.split(blanks, Qt::SkipEmptyParts)) {
        if (const auto value = parseAmount(token))
            amounts.append(*value);
    }
    return amounts;
}

bool isTotalLine(const QString &lower)
{
    // Has to come first, because "subtotal:" contains "total:".
    if (lower.contains(QLatin1String("subtotal")))
        return false;
    return lower.startsWith(QLatin1String("total")) || lower.contains(QLatin1String("total factura"))
           || lower.contains(QLatin1String("total a pagar")) || lower.contains(QLatin1String("importe total"))
           || lower.contains(QLatin1String("total:"));
}

namespace {

// A leading code is stripped only when it looks like one: it holds a digit, and none of its words
// is made of letters only, is a size (500G, 1KG, 2.25L, X12) or is the line's quantity.
bool looksLikeCode(const QString &code, double quantity)
{
    static const Rx digit(QStringLiteral(R"(\d)"));
    static const Rx lettersOnly(QStringLiteral(R"(^\p{L}+$)"), kInsensitive);
    static const Rx size(
        QStringLiteral(
            R"(^(?:\d+(?:[.,]\d+)?(?:g|gr|grs|kg|kgs|k|cc|ml|l|lt|lts|m|mt|mts|cm|mm|oz|un|u)|x\d+)$)"),
        kInsensitive);
    if (!digit.match(code).hasMatch())
        return false;
    for (const QString &word : code.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // In "Yerba 500G" the first word alone keeps the text from being taken for a code.
        // "AB-123" has no blank, so it is tested as one word, passes and is stripped. A word that
        // is no number gives none, which never equals the quantity.
        if (lettersOnly.match(word).hasMatch() || size.match(word).hasMatch()
            || parseAmount(word) == quantity)
            return false;
    }
    return true;
}

} // namespace

QString cleanItemDescription(const QString &text, double quantity)
{
    static const Rx leadingCode(QStringLiteral(R"(^\s*([A-Z0-9]{1,8}[-\s][A-Z0-9]{1,6})\s+)"), kInsensitive);
    static const Rx leadingUnit(QStringLiteral(R"(^\s*(?:KG|UN|U|LT|LTS|MTS|PZA)\s+)"), kInsensitive);
    static const Rx blanks(QStringLiteral(R"(\s+)"));
    QString cleaned = text;
    // The code goes before the unit, since the unit pattern only matches at the start: "AB-123 KG
    // Clavos" becomes "KG Clavos", then "Clavos".
    if (const auto code = leadingCode.match(cleaned);
        code.hasMatch() && looksLikeCode(code.captured(1), quantity))
        cleaned.replace(0, code.capturedLength(), QStringLiteral(" "));
    cleaned.replace(leadingUnit, QStringLiteral(" "));
    cleaned.replace(blanks, QStringLiteral(" "));
    return cleaned.trimmed();
}

// Reads an item from one line of text by finding which of its amounts are quantity, unit cost and
// subtotal. Three amounts that multiply out are preferred; failing that, the position of the
// amounts decides. Gives none when no reading fits or no description remains.
std::optional<ParsedInvoiceLine> parseItemLine(const QString &text)
{
    static const Rx blanks(QStringLiteral(R"(\s+)"));
    QString spaced = text;
    // A blank instead of nothing keeps "3$500" from becoming the single number 3500.
    spaced.replace(QLatin1String("$"), QLatin1String(" "));
    spaced.replace(QLatin1String("USD"), QLatin1String(" "));
    const QStringList tokens = spaced.split(blanks, Qt::SkipEmptyParts);
    if (tokens.size() < 2)
        return std::nullopt;

    QList<AmountToken> amounts;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const auto value = parseAmount(tokens[i]);
        // Zeros are left out, so the divisions by an amount further down never meet one.
        if (value && *value > 0)
            amounts.append({i, *value});
    }
    if (amounts.isEmpty())
        return std::nullopt;

    struct Reading
    {
        double quantity, unitCost, subtotal;
        qsizetype from, to; // description token range [from, to)
    };
    std::optional<Reading> reading;

    // quantity × unit cost ≈ subtotal, within 1.5 or 2 %: the subtotal is one of the line's last
    // amounts and the unit cost stands before it among them; the quantity is any amount before.
    const qsizetype lastAmounts = std::max<qsizetype>(0, amounts.size() - kAmountsAtTheEnd);
    // For "3 Yerba 500G 1.200,00 3.600,00" the amounts are 3, 1200 and 3600, as "500G" is no
    // number. 3 × 1200 hits 3600, and tokens 1 and 2 between quantity and unit cost make the
    // description "Yerba 500G". The first fit wins, so the leftmost possible quantity is taken.
    for (qsizetype a = 0; a < amounts.size() && !reading; ++a) {
        const double quantity = amounts[a].value;
        // Keeps long digit strings, such as a 13-digit article code, from serving as the quantity.
        if (quantity > 100000)
            continue;
        for (qsizetype b = std::max(a + 1, lastAmounts); b < amounts.size() && !reading; ++b) {
            for (qsizetype c = b + 1; c < amounts.size(); ++c) {
                const double difference = std::abs(quantity * amounts[b].value - amounts[c].value);
                // The fixed limit covers rounded cents on small amounts, the relative one larger
                // sums: 100 × 50 against 5090 is 90 off, but that is under 1.8 %.
                if (difference < 1.5 || difference / amounts[c].value < 0.02) {
                    reading = Reading{quantity, amounts[b].value, amounts[c].value, amounts[a].index + 1,
                                      amounts[b].index};
                    break;
                }
            }
        }
    }
    if (!reading && amounts.size() >= 2) {
        const AmountToken &first = amounts.first();
        // Two amounts with the first opening the line are quantity and subtotal, and the unit cost
        // is derived: "4 Lavandina 1.000,00" gives 4 at 250.
        if (first.index == 0 && first.value <= 1000 && amounts.size() == 2) {
            const AmountToken &second = amounts[1];
            reading = Reading{first.value, second.value / first.value, second.value, 1, second.index};
        } else {
            // Otherwise the last two amounts are taken as unit cost and subtotal of a single unit,
            // and any earlier number stays in the description.
            const AmountToken &price = amounts[amounts.size() - 2];
            reading = Reading{1, price.value, amounts.last().value, 0, price.index};
        }
    }
    // A lone amount must be the last token or the one before it: "Lavandina 850 c/u" is an item at
    // 850, while a number in the middle of a longer text is not a price.
    if (!reading && amounts.size() == 1 && amounts.first().index >= tokens.size() - 2)
        reading = Reading{1, amounts.first().value, amounts.first().value, 0, amounts.first().index};
    if (!reading)
        return std::nullopt;

    QString description;
    // The range is empty when the numbers follow each other, as in "Yerba 3 1.200,00 3.600,00";
    // the description is then every word that is not a number.
    if (reading->from >= reading->to) {
        QStringList words;
        for (const QString &token : tokens) {
            if (!parseAmount(token))
                words.append(token);
        }
        description = words.join(QLatin1Char(' '));
    } else {
        description = joinTokens(tokens, reading->from, reading->to);
    }
    description = cleanItemDescription(description, reading->quantity);
    if (description.size() < 2)
        return std::nullopt;

    ParsedInvoiceLine line;
    line.rawText = text;
    line.description = description;
    line.quantity = reading->quantity;
    line.unitCost = reading->unitCost;
    line.subtotal = reading->subtotal;
    return line;
}

std::optional<QString> findInvoiceNumber(const QString &text)
{
    // All labels are optional, so two digit runs parted by a dash or blank are enough. That is why
    // readLine first rules out lines with other numbers. "Factura B 123-45678" gives
    // "0123-00045678".
    static const Rx labelled(
        QStringLiteral(R"(\b(?:FACTURA|RECIBO|REMITO|NC|ND)?\s*([ABCM])?\s*(?:N[º°\.]?|CODIGO\s*\d+)?\s*(\d{3,5}\s*[-\s–—]\s*\d{5,8})\b)"),
        kInsensitive);
    static const Rx bare(QStringLiteral(R"(\b(\d{3,5})\s*[-\s–—]\s*(\d{6,8})\b)"));
    static const Rx digitRuns(QStringLiteral(R"(\d+)"));

    if (const auto match = labelled.match(text); match.hasMatch()) {
        QStringList runs;
        for (auto it = digitRuns.globalMatch(match.captured(2)); it.hasNext();)
            runs.append(it.next().captured());
        if (runs.size() >= 2)
            return numberFromRuns(runs[0], runs[1]);
    }
    if (const auto match = bare.match(text); match.hasMatch())
        return numberFromRuns(match.captured(1), match.captured(2));
    return std::nullopt;
}

std::optional<QDateTime> findInvoiceDate(const QString &text)
{
    static const Rx date(QStringLiteral(R"(\b(\d{1,2})[\/\-\.](\d{1,2})[\/\-\.](\d{2,4})\b)"));
    const auto match = date.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Day comes before month, and two-digit years fall in the 2000s: "15-03-24" is 15 March 2024.
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    int year = match.captured(3).toInt();
    if (year < 100)
        year += 2000;
    // Calendar arithmetic: 31/02/2024 is 2 March 2024, month 0 is December before.
    const QDate rolled = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    return QDateTime(rolled, QTime(0, 0));
}

InvoiceTextReader::InvoiceTextReader(const InvoiceCatalogue &catalogue, QStringList lines,
                                     const QString &ownPostalCode)
    : m_catalogue(catalogue), m_lines(std::move(lines)), m_noise(ownPostalCode)
{
}

// An empty line is noise by its length, so it ends a description as well.
bool InvoiceTextReader::continuesItem(const QString &text) const
{
    // A wrapped description goes on in plain lines only: not into the table header or a total.
    const QString lower = text.toLower();
    return !m_noise.isNoiseLine(text, lower) && !isTableHeader(lower) && !isTotalLine(lower);
}

void InvoiceTextReader::readLine()
{
    // Moved on before any return, so each call uses up at least one line and the loops below come
    // to an end. The caller must have checked atEnd().
    const qsizetype i = m_next++;
    const QString line = m_lines[i].trimmed();
    if (line.isEmpty())
        return;
    const QString lower = line.toLower();
    if (isTableHeader(lower))
        return;
    // Tax ids, telephones and CAEs look like invoice numbers but never are.
    if (!m_invoice.invoiceNumber && !m_noise.holdsOtherNumbers(line, lower)) {
        // The assignment is intended: the first number found is kept, and its line is not read any
        // further.
        if ((m_invoice.invoiceNumber = findInvoiceNumber(line)))
            return;
    }
    // No return here, as a line with a date may also hold the total or an item.
    if (!m_invoice.date)
        m_invoice.date = findInvoiceDate(line);
    if (isTotalLine(lower)) {
        const QList<double> amounts = lineAmounts(line);
        if (!amounts.isEmpty() && amounts.last() > 0) {
            // A later total line replaces an earlier one, and the last amount in the line counts.
            // A total line without a positive last amount goes on to the tests below.
            m_invoice.total = amounts.last();
            return;
        }
    }
    if (m_noise.isNoiseLine(line, lower))
        return;

    std::optional<ParsedInvoiceLine> item = parseItemLine(line);
    qsizetype joined = 0;
    // "Yerba mate suave" alone has no amount and gives no item; joined with the next line "3
    // 1.200,00 3.600,00" it becomes 3 at 1200. The third line is tried only when two lines were
    // not enough, and a join replaces the item only when it is worth keeping.
    if (!worthKeeping(item) && i + 1 < m_lines.size()) {
        const QString next = m_lines[i + 1].trimmed();
        if (continuesItem(next)) {
            auto two = parseItemLine(line + QLatin1Char(' ') + next);
            if (worthKeeping(two)) {
                item = std::move(two);
                joined = 1;
            } else if (i + 2 < m_lines.size()) {
                const QString afterNext = m_lines[i + 2].trimmed();
                if (continuesItem(afterNext)) {
                    auto three = parseItemLine(line + QLatin1Char(' ') + next + QLatin1Char(' ')
                                               + afterNext);
                    if (worthKeeping(three)) {
                        item = std::move(three);
                        joined = 2;
                    }
                }
            }
        }
    }
    // The description is tested again because a join can form a noise phrase that neither line
    // held: "Responsable" followed by "Inscripto 1.500,00". It also drops descriptions under three
    // characters.
    if (!item || item->description.trimmed().size() < 2 || item->subtotal <= 0
        || m_noise.isNoiseLine(item->description, item->description.toLower()))
        return;
    matchParsedLine(*item, m_catalogue);
    m_invoice.lines.append(std::move(*item));
    // Joined lines are skipped only once the item is kept; after the return above they are still
    // read on their own.
    m_next += joined;
}

ParsedInvoice parseInvoiceText(const InvoiceCatalogue &catalogue, const QStringList &lines,
                               const QString &ownPostalCode)
{
    InvoiceTextReader reader(catalogue, lines, ownPostalCode);
    while (!reader.atEnd())
        reader.readLine();
    return reader.invoice();
}

// Takes shared ownership of the catalogue and its own copy of the lines, because the caller may be
// gone from the stack while this is suspended. The catalogue must not be null.
QCoro::Task<ParsedInvoice> parseInvoiceTextInTurns(
    std::shared_ptr<const InvoiceCatalogue> catalogue, QStringList lines, QString ownPostalCode,
    std::chrono::milliseconds turn)
{
    InvoiceTextReader reader(*catalogue, std::move(lines), ownPostalCode);
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    while (!reader.atEnd()) {
        reader.readLine();
        // Checked after a whole line, so each turn gets through at least one however short it is,
        // and there is no pause after the last.
        if (!reader.atEnd() && std::chrono::milliseconds(sinceTurn.elapsed()) >= turn) {
            // A sleep of zero lets the event loop handle waiting events; the clock restarts
            // afterwards, so their time does not count against the next turn.
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            sinceTurn.restart();
        }
    }
    co_return reader.invoice();
}
