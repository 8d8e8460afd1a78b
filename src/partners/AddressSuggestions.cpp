/*
 * Feeds one field's suggestions from a chain of searches. setText records the text and starts a
 * search when idle; the answer's handler either shows the result or searches the recorded text.
 */
#include "AddressSuggestions.h"

#include "app/WhenReady.h"

AddressSuggestions::AddressSuggestions(AddressSearchService service, QObject *parent)
    : QObject(parent), m_service(std::move(service))
{
}

void AddressSuggestions::setText(const QString &text)
{
    m_latest = text;
    if (!m_searching)
        search(text);
}

void AddressSuggestions::search(const QString &text)
{
    if (!AddressSearchService::asksFor(text)) {
        show({});
        return;
    }
    m_searching = true;
    whenReady(this, m_service.searchAddresses(text), [this, text](const QStringList &found) {
        m_searching = false;
        // Text typed meanwhile that is too short goes through search as well, which clears the
        // list.
        if (text == m_latest)
            show(found.mid(0, kMaxShown));
        else
            search(m_latest);
    });
}

void AddressSuggestions::show(const QStringList &suggestions)
{
    if (suggestions == m_suggestions)
        return;
    m_suggestions = suggestions;
    Q_EMIT suggestionsChanged(m_suggestions);
}
