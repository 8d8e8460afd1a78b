/*
 * Settles which name a typed taxonomy text stands for, asking the user only when the repository
 * finds a similar name that differs in more than case.
 */
#include "SimilarTaxonomy.h"

#include "catalog/TaxonomyRepository.h"

std::optional<QString> confirmSimilarTaxonomy(TaxonomyRepository &taxonomy, const QString &type,
                                              const QString &typed, const QString &kindLabel,
                                              const SimilarNameAsker &ask)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    const std::optional<TaxonomyItem> similar = taxonomy.findSimilarTaxonomyItem(type, text);
    // Typed "ropa" beside a stored "Ropa" raises no question and goes straight to
    // getOrCreateTaxonomyItem.
    if (similar && similar->name.compare(text, Qt::CaseInsensitive) != 0) {
        const std::optional<SimilarChoice> choice = ask ? ask(kindLabel, text, similar->name)
                                                        : std::nullopt;
        if (choice == SimilarChoice::UseExisting)
            return similar->name;
        // Cancel, a dismissed question and an empty asker all end here, before anything is stored.
        if (choice != SimilarChoice::KeepNew)
            return std::nullopt;
    }
    taxonomy.getOrCreateTaxonomyItem(type, text);
    return text;
}
