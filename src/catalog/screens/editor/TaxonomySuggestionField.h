#pragma once

#include <QLineEdit>
#include <QStringList>

class QAction;
class QCompleter;
class QStringListModel;

// The names offered while typing: in several-values mode the query is the text after the last
// comma, otherwise the whole text, trimmed and lower-cased; an empty query offers every option,
// else the options whose lower-cased name holds it, in option order.
QStringList taxonomySuggestions(const QStringList &options, const QString &text,
                                bool severalValues);
// The text once a suggestion is accepted: in several-values mode the part being typed becomes
// the suggestion, the parts are trimmed and joined by ", " with ", " after them; otherwise the
// suggestion.
QString textWithSuggestion(const QString &text, const QString &suggestion, bool severalValues);
// The text once a name is chosen from the full list: in several-values mode appended after
// ", " (the choice alone for an empty text), followed by ", "; otherwise the choice.
QString textWithListChoice(const QString &text, const QString &choice, bool severalValues);

// A one-line field for a brand, supplier, price-list or attribute name (several, separated by
// commas, in several-values mode): suggestions drop down while typing and Enter accepts the
// highlighted one; the arrow at its end opens the full list of options ("Ver lista completa"),
// or, without options, tells "Aún no hay opciones guardadas". textChanged follows every change.
class TaxonomySuggestionField final : public QLineEdit
{
    Q_OBJECT

public:
    TaxonomySuggestionField(const QString &label, const QStringList &options,
                            bool severalValues = false, QWidget *parent = nullptr);

    const QStringList &options() const { return m_options; }
    QAction *listAction() const { return m_listAction; }
    // The suggestions shown for the current text.
    QStringList currentSuggestions() const;
    void acceptSuggestion(const QString &suggestion);
    void chooseFromList(const QString &choice);
    // Opens the full-list menu under the field.
    void showFullList();

private:
    void suggest();

    QStringList m_options;
    bool m_severalValues;
    QStringListModel *m_shown;
    QCompleter *m_completer;
    QAction *m_listAction;
};
