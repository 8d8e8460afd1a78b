/*
 * Links invoice lines to catalogue products and gives each line a suggested price. The
 * InvoiceCatalogue constructor indexes the products once, by normalised name, code, word and name
 * prefix, and its const lookups answer with positions in the product list. The two matching
 * functions normalise a line the same way, choose one position and turn it into a product. Lines
 * read from text try exact hits and then scores, while structured lines stop at the first kind of
 * lookup that answers. The lower position wins a tie, so the order of the list passed in matters.
 */
#include "InvoiceLineMatching.h"

#include <algorithm>
#include <cmath>

namespace {

// A code shorter than this links too much ("1" stood inside nearly every line).
constexpr qsizetype kShortestLinkingCode = 4;
// Word overlap competes with this score: 5 of 6 words (0.83) beats a contained name, 3 of 4 (0.75)
// loses, and 4 of 5 ties, which leaves the choice to catalogue order.
constexpr double kContainmentScore = 0.8;
// InvoiceReaderState.cpp has a constant of the same value for repricing an edited line; if only
// one changes, retyping the same cost gives another price.
constexpr double kMarkupWithoutMargin = 1.3;

// Lower case, blanks collapsed: words joined by single spaces.
QString wordText(const QString &text)
{
    return text.toLower().simplified();
}

QStringList wordsOf(const QString &wordText)
{
    return wordText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether the words of `name` hold those of `run` in a row (both word texts).
bool holdsRun(const QString &name, const QString &run)
{
    // The search moves on by one character, since a hit inside a word may precede a whole one: in
    // "caja ja", the run "ja" fails at position 2 and holds at 5.
    for (qsizetype at = name.indexOf(run); at >= 0; at = name.indexOf(run, at + 1)) {
        const qsizetype end = at + run.size();
        if ((at == 0 || name[at - 1] == QLatin1Char(' '))
            && (end == name.size() || name[end] == QLatin1Char(' ')))
            return true;
    }
    return false;
}

// Carries the product's margin over to the invoice's cost: with cost 100, price 150 and a new cost
// of 120, the suggestion is 120 * 1.5 = 180. Both stored amounts must be positive, as a zero cost
// would divide by zero and a zero price would suggest 0.
void link(ParsedInvoiceLine &line, const Product &product)
{
    line.product = product;
    const double cost = product.costPrice.value_or(0);
    if (cost > 0 && product.price > 0)
        line.suggestedPrice = line.unitCost * (1 + (product.price - cost) / cost);
    else
        line.suggestedPrice = line.unitCost * kMarkupWithoutMargin;
}

// The products whose name holds the description's words in a row or stands in them.
std::vector<qsizetype> containing(const InvoiceCatalogue &catalogue, const QStringList &words)
{
    // The joined list is not in catalogue order and may repeat a product; the callers take a best
    // score or a minimum, so neither matters to them.
    std::vector<qsizetype> found = catalogue.namesHolding(words);
    const std::vector<qsizetype> within = catalogue.namesWithin(words);
    found.insert(found.end(), within.begin(), within.end());
    return found;
}

} // namespace

// Expects text already passed through wordText(), since it splits at single spaces only. "pan de
// molde pan" gives "pan" and "molde": "de" is too short and the second "pan" a repeat.
QList<QString> comparisonWords(const QString &lowerText)
{
    QList<QString> words;
    QSet<QString> seen;
    for (const QString &part : lowerText.split(QLatin1Char(' '))) {
        if (part.size() >= 3 && !seen.contains(part)) {
            seen.insert(part);
            words.append(part);
        }
    }
    return words;
}

InvoiceCatalogue::InvoiceCatalogue(QList<Product> products)
    : m_products(std::move(products))
{
    m_names.reserve(m_products.size());
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const QString name = wordText(m_products[i].name);
        // Added even when empty, so that a position means the same product in m_names and
        // m_products.
        m_names.append(name);
        // Blank names and codes stay out of the indexes, so an empty description finds nothing,
        // and of several equal ones the first product is kept.
        if (!name.isEmpty() && !m_firstByName.contains(name))
            m_firstByName.insert(name, i);
        const QString code = m_products[i].barcode.trimmed().toLower();
        if (!code.isEmpty() && !m_firstByCode.contains(code))
            m_firstByCode.insert(code, i);
        const QStringList words = wordsOf(name);
        QString prefix;
        for (qsizetype k = 0; k < words.size(); ++k) {
            std::vector<qsizetype> &withWord = m_byWord[words[k]];
            // Positions only grow here, so looking at the last entry is enough to list a product
            // once for a repeated word. sharingMostOf() counts one per list and needs the lists
            // ascending and without repeats.
            if (withWord.empty() || withWord.back() != i)
                withWord.push_back(i);
            // Only shorter beginnings are stored: "pan de molde" adds "pan" and "pan de", while
            // the full name is found through m_firstByName.
            if (k + 1 < words.size()) {
                if (k > 0)
                    prefix += QLatin1Char(' ');
                prefix += words[k];
                m_namePrefixes.insert(prefix);
            }
        }
        m_mostComparisonWords = std::max(m_mostComparisonWords, comparisonWords(name).size());
    }
}

const std::vector<qsizetype> *InvoiceCatalogue::withWord(const QString &word) const
{
    const auto found = m_byWord.constFind(word);
    return found == m_byWord.constEnd() ? nullptr : &found.value();
}

std::optional<qsizetype> InvoiceCatalogue::firstWithCode(const QString &code) const
{
    const auto found = m_firstByCode.constFind(code);
    return found == m_firstByCode.constEnd() ? std::nullopt : std::optional(found.value());
}

std::optional<qsizetype> InvoiceCatalogue::firstWithName(const QString &words) const
{
    const auto found = m_firstByName.constFind(words);
    return found == m_firstByName.constEnd() ? std::nullopt : std::optional(found.value());
}

std::vector<qsizetype> InvoiceCatalogue::namesHolding(const QStringList &words) const
{
    std::vector<qsizetype> found;
    // Only the products with the description's rarest word can hold them all.
    const std::vector<qsizetype> *rarest = nullptr;
    for (const QString &word : words) {
        const std::vector<qsizetype> *products = withWord(word);
        // A word that no product has rules out every name at once.
        if (!products)
            return found;
        if (!rarest || products->size() < rarest->size())
            rarest = products;
    }
    if (!rarest)
        return found;
    const QString run = words.join(QLatin1Char(' '));
    // The word's list is ascending, so the result is in catalogue order too.
    for (const qsizetype index : *rarest) {
        if (m_names[index].size() >= run.size() && holdsRun(m_names[index], run))
            found.push_back(index);
    }
    return found;
}

std::vector<qsizetype> InvoiceCatalogue::namesWithin(const QStringList &words) const
{
    std::vector<qsizetype> found;
    for (qsizetype from = 0; from < words.size(); ++from) {
        // Longer runs from here are looked up only while they begin some name.
        QString run = words[from];
        for (qsizetype to = from + 1;; ++to) {
            if (const auto index = firstWithName(run))
                found.push_back(*index);
            // Tested after the lookup, so the run reaching the last word is still tried. With
            // names "pan" and "pan de molde", the words "pan de molde blanco" find "pan", go on
            // through "pan de", find "pan de molde" and stop there, as no longer name begins with
            // it.
            if (to == words.size() || !m_namePrefixes.contains(run))
                break;
            run += QLatin1Char(' ');
            run += words[to];
        }
    }
    return found;
}

// Counts shared words by merging the sorted position lists of the words. For 5 words, `above` 0
// asks for 3 shared ones and 0.8 asks for 4; the tiny amount subtracted before rounding up keeps a
// floating-point excess from asking for one more.
std::vector<std::pair<qsizetype, qsizetype>> InvoiceCatalogue::sharingMostOf(
    const QList<QString> &words, double above) const
{
    std::vector<std::pair<qsizetype, qsizetype>> found;
    // More than half, and at least `above` (a product reaching it ties and may come first).
    const qsizetype needed = std::max(words.size() / 2 + 1,
                                      qsizetype(std::ceil(above * double(words.size()) - 1e-9)));
    // No product can share more comparison words than the longest name has, so such a search ends
    // before touching any list.
    if (words.isEmpty() || needed > m_mostComparisonWords)
        return found;
    std::vector<const std::vector<qsizetype> *> lists;
    for (const QString &word : words) {
        if (const std::vector<qsizetype> *products = withWord(word))
            lists.push_back(products);
    }
    // Besides saving work, this keeps the unsigned subtraction below from wrapping and leaves at
    // least one list to give candidates.
    if (qsizetype(lists.size()) < needed)
        return found;
    // A product in `needed` of the lists is in one of the shortest (count − needed + 1): those
    // give the candidates, in catalogue order, and the longer ones are only looked up, each
    // from where the previous candidate left it.
    std::sort(lists.begin(), lists.end(),
              [](const auto *a, const auto *b) { return a->size() < b->size(); });
    // With 5 lists and 4 needed, 2 lists give candidates: a product missing from both could be in
    // 3 at most.
    const size_t giving = lists.size() - size_t(needed) + 1;
    std::vector<size_t> next(lists.size(), 0);
    for (;;) {
        qsizetype candidate = -1;
        // Taking the smallest head of the giving lists visits each candidate once, in ascending
        // order, which lets the positions in `next` move forward only.
        for (size_t k = 0; k < giving; ++k) {
            if (next[k] < lists[k]->size() && (candidate < 0 || (*lists[k])[next[k]] < candidate))
                candidate = (*lists[k])[next[k]];
        }
        if (candidate < 0)
            return found;
        qsizetype shared = 0;
        for (size_t k = 0; k < lists.size(); ++k) {
            const std::vector<qsizetype> &list = *lists[k];
            if (k >= giving) {
                // Galloping: double the step until past the candidate, then search that span.
                size_t step = 1;
                size_t from = next[k];
                while (from + step < list.size() && list[from + step] < candidate) {
                    from += step;
                    step *= 2;
                }
                // The span includes the entry that stopped the doubling. For 3, 5, 9, 14, 20 and
                // candidate 14, the loop goes from position 0 to 1, stops at position 3, and the
                // search over 1 to 3 lands on 3.
                next[k] = size_t(
                    std::lower_bound(
                        list.begin() + qsizetype(from),
                        list.begin() + qsizetype(std::min(from + step + 1, list.size())), candidate)
                    - list.begin());
            }
            if (next[k] < list.size() && list[next[k]] == candidate) {
                ++shared;
                // A giving list must step past its match, or the same candidate would be chosen
                // forever; the other lists are moved by the next search.
                if (k < giving)
                    ++next[k];
            }
        }
        if (shared >= needed)
            found.emplace_back(candidate, shared);
    }
}

void matchParsedLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue)
{
    line.product.reset();
    line.suggestedPrice = line.unitCost * kMarkupWithoutMargin;
    if (catalogue.isEmpty())
        return;
    const QString description = wordText(line.description);

    // A code standing in the line or the very name: the first such product wins at once.
    std::optional<qsizetype> exact = catalogue.firstWithName(description);
    for (const QString &token : line.rawText.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.size() < kShortestLinkingCode)
            continue;
        // Name and code hits rank equally and only position decides: a name hit at 12 gives way to
        // a code hit at 5.
        if (const auto byCode = catalogue.firstWithCode(token); byCode && (!exact || *byCode < *exact))
            exact = byCode;
    }
    if (exact) {
        link(line, catalogue.product(*exact));
        return;
    }

    // Else the highest score, the first product reaching it on a tie.
    std::optional<qsizetype> best;
    double bestScore = 0;
    const auto consider = [&best, &bestScore](qsizetype index, double score) {
        // The tie branch asks for a `best` already set, so a score of 0 never links a product.
        if (score > bestScore || (score == bestScore && best && index < *best)) {
            best = index;
            bestScore = score;
        }
    };
    for (const qsizetype index : containing(catalogue, wordsOf(description)))
        consider(index, kContainmentScore);
    const QList<QString> words = comparisonWords(description);
    // The score so far is passed as the floor, so products that could neither beat nor tie it are
    // not returned. Without comparison words the result is empty, and the division is never
    // reached.
    for (const auto &[index, shared] : catalogue.sharingMostOf(words, bestScore))
        consider(index, double(shared) / double(words.size()));
    if (best)
        link(line, catalogue.product(*best));
}

// Stops at the first step that answers, so a code hit wins over an exact name even when the named
// product comes earlier, unlike in matchParsedLine().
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
    if (!trimmedCode.isEmpty())
        match = catalogue.firstWithCode(trimmedCode);
    const QString description = wordText(line.description);
    if (!match)
        match = catalogue.firstWithName(description);
    if (!match) {
        const std::vector<qsizetype> candidates = containing(catalogue, wordsOf(description));
        if (!candidates.empty())
            match = *std::min_element(candidates.begin(), candidates.end());
    }
    if (!match) {
        // Without a positive cost there is nothing to mark up, and the suggestion is 0.
        line.suggestedPrice = line.unitCost > 0 ? line.unitCost * kMarkupWithoutMargin : 0;
        return;
    }
    line.product = catalogue.product(*match);
    // The stored price is taken whatever the invoice's cost: a product costing 100 and priced 150
    // stays at 150 on a new cost of 120, where link() would suggest 180.
    line.suggestedPrice = line.product->price;
}
