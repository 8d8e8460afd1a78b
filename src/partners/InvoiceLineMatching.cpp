/*
 * Links invoice lines to catalogue products and suggests a selling price for each.
 * InvoiceCatalogue prepares its lookups once and answers with positions in the product list, where
 * a lower position wins a tie. matchParsedLine works on free text: it tries codes and the exact
 * name, then scores candidates. matchStructuredLine trusts a separate code field first and falls
 * back to names, without scoring.
 */
#include "InvoiceLineMatching.h"

#include <QStringMatcher>

#include <algorithm>

namespace {

// A code shorter than this links too much ("1" stood inside nearly every line).
constexpr qsizetype kShortestLinkingCode = 4;
// Ranks between partial and full word overlap: all words shared scores 1.0 and beats containment,
// three of four scores 0.75 and loses to it.
constexpr double kContainmentScore = 0.8;
constexpr double kMarkupWithoutMargin = 1.3;

// The share is taken of the description's words, so extra words in the name cost nothing: two of
// three found gives 0.67. The caller must pass at least one word, as their number is the divisor.
double overlapWith(const QList<QString> &descriptionWords, const QString &lowerName)
{
    const QList<QString> nameWords = comparisonWords(lowerName);
    if (nameWords.isEmpty())
        return 0;
    qsizetype shared = 0;
    for (const QString &word : descriptionWords)
        shared += nameWords.contains(word) ? 1 : 0;
    return double(shared) / double(descriptionWords.size());
}

// Carries the product's old markup over to the new cost: bought at 100 and sold at 150, a new unit
// cost of 120 suggests 180. Without a positive cost and price there is no markup to carry, and 120
// suggests 156.
void link(ParsedInvoiceLine &line, const Product &product)
{
    line.product = product;
    const double cost = product.costPrice.value_or(0);
    if (cost > 0 && product.price > 0)
        line.suggestedPrice = line.unitCost * (1 + (product.price - cost) / cost);
    else
        line.suggestedPrice = line.unitCost * kMarkupWithoutMargin;
}

} // namespace

QList<QString> comparisonWords(const QString &lowerText)
{
    QList<QString> words;
    for (const QString &part : lowerText.split(QLatin1Char(' '))) {
        // The length test also drops the empty parts that double spaces leave: "coca  cola de 500
        // ml" gives coca, cola and 500.
        if (part.size() >= 3 && !words.contains(part))
            words.append(part);
    }
    return words;
}

// Names, name starts and products must stay aligned by index, so a nameless product still adds an
// entry and its '\n'. For "Pan" and "Leche" the joined text is "pan\nleche\n" with starts 0 and 4.
// The two first-by maps keep the earliest product of a repeated name or code and leave out empty
// ones.
InvoiceCatalogue::InvoiceCatalogue(QList<Product> products)
    : m_products(std::move(products))
{
    m_names.reserve(m_products.size());
    m_nameStarts.reserve(m_products.size());
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const QString name = m_products[i].name.trimmed().toLower();
        m_names.append(name);
        m_nameStarts.push_back(m_allNames.size());
        m_allNames += name;
        m_allNames += QLatin1Char('\n');
        if (!name.isEmpty() && !m_firstByName.contains(name))
            m_firstByName.insert(name, i);
        const QString code = m_products[i].barcode.trimmed().toLower();
        if (!code.isEmpty() && !m_firstByCode.contains(code))
            m_firstByCode.insert(code, i);
        for (const QString &word : comparisonWords(name))
            m_byWord[word].push_back(i);
    }
}

std::optional<qsizetype> InvoiceCatalogue::firstWithCode(const QString &code) const
{
    const auto found = m_firstByCode.constFind(code);
    return found == m_firstByCode.constEnd() ? std::nullopt : std::optional(found.value());
}

std::optional<qsizetype> InvoiceCatalogue::firstWithName(const QString &name) const
{
    const auto found = m_firstByName.constFind(name);
    return found == m_firstByName.constEnd() ? std::nullopt : std::optional(found.value());
}

std::vector<qsizetype> InvoiceCatalogue::namesContaining(const QString &text) const
{
    std::vector<qsizetype> found;
    // A text with a line break could match across two neighbouring names.
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return found;
    const QStringMatcher matcher(text);
    for (qsizetype at = matcher.indexIn(m_allNames); at >= 0;) {
        // The first start beyond the hit belongs to the next name, so the hit lies in the one
        // before. With starts 0 and 4, "an" is found at 1 and gives index 0. Searching on from the
        // next start lists each product once, even if its name holds the text twice.
        const auto next = std::upper_bound(m_nameStarts.begin(), m_nameStarts.end(), at);
        found.push_back(qsizetype(next - m_nameStarts.begin()) - 1);
        if (next == m_nameStarts.end())
            break;
        at = matcher.indexIn(m_allNames, *next);
    }
    return found;
}

// Looks up every substring of the text, so the work grows with the square of its length and not
// with the catalogue: 30 characters mean 465 lookups. A name standing twice in the text is
// returned twice.
std::vector<qsizetype> InvoiceCatalogue::namesInside(const QString &text) const
{
    std::vector<qsizetype> found;
    for (qsizetype from = 0; from < text.size(); ++from) {
        for (qsizetype length = 1; from + length <= text.size(); ++length) {
            if (const auto index = firstWithName(text.mid(from, length)))
                found.push_back(*index);
        }
    }
    return found;
}

// A product comes back once for each word it shares, so callers have to remove repeats.
std::vector<qsizetype> InvoiceCatalogue::sharingAWord(const QList<QString> &words) const
{
    std::vector<qsizetype> found;
    for (const QString &word : words) {
        const auto it = m_byWord.constFind(word);
        if (it != m_byWord.constEnd())
            found.insert(found.end(), it->begin(), it->end());
    }
    return found;
}

void matchParsedLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue)
{
    // Clears an earlier link, so a line matched again can't keep a stale product.
    line.product.reset();
    line.suggestedPrice = line.unitCost * kMarkupWithoutMargin;
    if (catalogue.isEmpty())
        return;
    const QString description = line.description.trimmed().toLower();

    // A code standing in the line or the very name: the first such product wins at once.
    std::optional<qsizetype> exact = catalogue.firstWithName(description);
    for (const QString &token : line.rawText.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.size() < kShortestLinkingCode)
            continue;
        // Code and name compete by catalogue position: with the name at 7 and a code at 3, the
        // product at 3 is linked.
        if (const auto byCode = catalogue.firstWithCode(token); byCode && (!exact || *byCode < *exact))
            exact = byCode;
    }
    if (exact) {
        link(line, catalogue.product(*exact));
        return;
    }

    // Else the highest score, the first product reaching it on a tie.
    const QList<QString> words = comparisonWords(description);
    std::vector<qsizetype> candidates = catalogue.namesContaining(description);
    const std::vector<qsizetype> inside = catalogue.namesInside(description);
    candidates.insert(candidates.end(), inside.begin(), inside.end());
    const std::vector<qsizetype> sharing = catalogue.sharingAWord(words);
    candidates.insert(candidates.end(), sharing.begin(), sharing.end());
    // Ascending order makes the strict comparison below keep the earliest product among equal
    // scores; unique needs the sorting too, as it removes only neighbouring repeats.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    std::optional<qsizetype> best;
    double bestScore = 0;
    for (const qsizetype index : candidates) {
        const QString &name = catalogue.lowerName(index);
        double score = 0;
        // An empty description never gets here, though every name would contain it: the lookups
        // return no candidates for it.
        if (!name.isEmpty() && (name.contains(description) || description.contains(name)))
            score = kContainmentScore;
        if (!words.isEmpty()) {
            const double overlap = overlapWith(words, name);
            // Exactly half is not enough: two of four words add nothing, three of five score 0.6.
            if (overlap > 0.5)
                score = std::max(score, overlap);
        }
        if (score > bestScore) {
            best = index;
            bestScore = score;
        }
    }
    // Without a best candidate the line stays unlinked and keeps the price set at the start.
    if (best)
        link(line, catalogue.product(*best));
}

void matchStructuredLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue,
                         const std::optional<QString> &code)
{
    line.product.reset();
    if (catalogue.isEmpty()) {
        line.suggestedPrice = line.unitCost * kMarkupWithoutMargin;
        return;
    }
    std::optional<qsizetype> match;
    const QString trimmedCode = code ? code->trimmed().toLower() : QString();
    // The four-character minimum for codes doesn't apply here, since the code comes from its own
    // field and not from loose words.
    if (!trimmedCode.isEmpty())
        match = catalogue.firstWithCode(trimmedCode);
    const QString description = line.description.trimmed().toLower();
    // The name is only asked when the code found nothing, so a code match wins even over an
    // earlier product with the exact name.
    if (!match)
        match = catalogue.firstWithName(description);
    if (!match && !description.isEmpty()) {
        std::vector<qsizetype> candidates = catalogue.namesContaining(description);
        const std::vector<qsizetype> inside = catalogue.namesInside(description);
        candidates.insert(candidates.end(), inside.begin(), inside.end());
        // The earliest product in the catalogue wins, however short the shared part is.
        if (!candidates.empty())
            match = *std::min_element(candidates.begin(), candidates.end());
    }
    if (!match) {
        line.suggestedPrice = line.unitCost > 0 ? line.unitCost * kMarkupWithoutMargin : 0;
        return;
    }
    line.product = catalogue.product(*match);
    // The invoice's unit cost has no influence on the price of a linked line.
    line.suggestedPrice = line.product->price;
}
