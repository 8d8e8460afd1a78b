/*
 * Offers names from a fixed option list in two ways: a completer popup refreshed on user edits,
 * and a menu of the full list behind the trailing arrow. The free functions work out the matches
 * and the new text from plain strings, and the field feeds its own text through them. Both routes
 * end in setText, which emits textChanged but not textEdited, so accepting a name does not reopen
 * the popup.
 */
#include "TaxonomySuggestionField.h"

#include "ui/Icons.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QMenu>
#include <QStringListModel>

namespace {

constexpr int kMenuEntryHeight = 48;
constexpr int kSuggestionsHeight = 200;

QString queryOf(const QString &text, bool severalValues)
{
    // In several-values mode "Rojo, Az" gives " Az" and so the query "az"; a text ending in a
    // comma gives an empty query.
    const QString typed = severalValues ? text.section(u',', -1) : text;
    return typed.trimmed().toLower();
}

} // namespace

QStringList taxonomySuggestions(const QStringList &options, const QString &text, bool severalValues)
{
    const QString query = queryOf(text, severalValues);
    if (query.isEmpty())
        return options;
    QStringList found;
    for (const QString &option : options)
        if (option.toLower().contains(query))
            found.append(option);
    return found;
}

QString textWithSuggestion(const QString &text, const QString &suggestion, bool severalValues)
{
    if (!severalValues)
        return suggestion;
    // split returns at least one part even for an empty text, so last() is valid. "Rojo,az" with
    // "Azul" becomes "Rojo, Azul, ", and that ending leaves the next query empty.
    QStringList parts = text.split(u',');
    parts.last() = suggestion;
    for (QString &part : parts)
        part = part.trimmed();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(", ");
}

QString textWithListChoice(const QString &text, const QString &choice, bool severalValues)
{
    if (!severalValues)
        return choice;
    QString kept = text.trimmed();
    if (kept.isEmpty())
        return choice;
    // Drops the separator left by an earlier choice, so "Rojo, " plus "Azul" gives "Rojo, Azul, "
    // without a doubled comma. Unlike an accepted suggestion, a half-typed part stays: "Ro" gives
    // "Ro, Azul, ".
    if (kept.endsWith(u','))
        kept.chop(1);
    return kept + QStringLiteral(", ") + choice + QStringLiteral(", ");
}

TaxonomySuggestionField::TaxonomySuggestionField(const QString &label, const QStringList &options,
                                                 bool severalValues, QWidget *parent)
    : QLineEdit(parent),
      m_options(options),
      m_severalValues(severalValues),
      m_shown(new QStringListModel(this)),
      m_completer(new QCompleter(this))
{
    setPlaceholderText(label);
    setToolTip(label);
    // Not installed with setCompleter: the field keeps its text while the list is browsed, and
    // an accepted suggestion replaces only the part being typed.
    m_completer->setWidget(this);
    // The model is filled with names that are already filtered, so the completer must show it
    // unfiltered; its own prefix matching would drop names that hold the query further in.
    m_completer->setModel(m_shown);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->popup()->setMaximumHeight(kSuggestionsHeight);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &TaxonomySuggestionField::acceptSuggestion);
    connect(this, &QLineEdit::textEdited, this, &TaxonomySuggestionField::suggest);

    const bool any = !m_options.isEmpty();
    m_listAction =
        addAction(themedIcon(IconKind::ChevronDown, any ? IconTone::Text : IconTone::Muted),
                  QLineEdit::TrailingPosition);
    m_listAction->setToolTip(any ? QStringLiteral("Ver lista completa")
                                 : QStringLiteral("Aún no hay opciones guardadas"));
    // Without options the arrow stays as a muted icon with its tooltip, and clicking it opens
    // nothing.
    if (any)
        connect(m_listAction, &QAction::triggered, this, &TaxonomySuggestionField::showFullList);
}

QStringList TaxonomySuggestionField::currentSuggestions() const
{
    return taxonomySuggestions(m_options, text(), m_severalValues);
}

void TaxonomySuggestionField::suggest()
{
    if (m_options.isEmpty())
        return;
    const QStringList shown = currentSuggestions();
    m_shown->setStringList(shown);
    if (shown.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->complete();
    // The first suggestion is highlighted: Enter accepts it.
    m_completer->popup()->setCurrentIndex(m_shown->index(0, 0));
}

void TaxonomySuggestionField::acceptSuggestion(const QString &suggestion)
{
    setText(textWithSuggestion(text(), suggestion, m_severalValues));
    // Puts the cursor after the new text without selecting it, so typing goes on from there.
    end(false);
}

void TaxonomySuggestionField::chooseFromList(const QString &choice)
{
    setText(textWithListChoice(text(), choice, m_severalValues));
    end(false);
}

void TaxonomySuggestionField::showFullList()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("taxonomyFullList"));
    // popup() returns at once, so the menu outlives this call and deletes itself on closing. The
    // lambdas hold their option by value for the same reason.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: %1px; padding: 0 16px; }")
                            .arg(kMenuEntryHeight - 8));
    for (const QString &option : std::as_const(m_options))
        menu->addAction(option, this, [this, option] { chooseFromList(option); });
    menu->popup(mapToGlobal(QPoint(0, height())));
}
