#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A prepared answer of the help assistant and the words a question needs to get it: every
// required group must have one of its keywords in the question; each group and each optional
// keyword found scores one point.
struct HelpRule
{
    QList<QStringList> requiredGroups;
    QStringList optionalKeywords;
    int minimumScore;
    QString answer; // Markdown
};

// The rules in priority order (the earlier wins a tie).
const QList<HelpRule> &helpRules();
const QStringList &helpFallbackSuggestions();

// Lower case without accents, then normalizeHelpText.
QString foldAccents(const QString &text);
// Only a–z, digits and single spaces remain, without the stop words.
QString normalizeHelpText(const QString &text);
// -1 when a required group is missing, else the groups plus the optional keywords found.
int scoreHelpRule(const HelpRule &rule, const QString &normalizedQuestion);
// The answer of the best-scoring rule that reaches its minimum, or none.
std::optional<QString> matchHelpRule(const QString &question);
// The list of topics offered when no rule answers.
QString helpFallbackAnswer(const QString &question);
