#pragma once

#include <QString>

#include <functional>
#include <optional>

class TaxonomyRepository;

// The user's answer when a typed name looks like an existing one.
enum class SimilarChoice { UseExisting, KeepNew, Cancel };

// Asks the user (kind label, typed text, existing name); nothing when the screen is gone or
// the question was dismissed. The product editor fills it with its dialog.
using SimilarNameAsker = std::function<std::optional<SimilarChoice>(
    const QString &kindLabel, const QString &typed, const QString &existing)>;

// The name to use for a typed taxonomy name: empty for a blank text (nothing stored); the
// existing name when the user picks it; the typed text, stored as an item, when no similar
// name exists or the user keeps it; nothing when the user goes back.
std::optional<QString> confirmSimilarTaxonomy(TaxonomyRepository &taxonomy, const QString &type,
                                              const QString &typed, const QString &kindLabel,
                                              const SimilarNameAsker &ask);
