#pragma once

#include "AddressSearchService.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The suggestions of one address field while the user types. One search runs at a time; text
// typed meanwhile waits, and only the latest text is searched next. An answer is shown only
// while its text is still the field's, so it never replaces newer suggestions.
class AddressSuggestions final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxShown = 5;

    AddressSuggestions(AddressSearchService service, QObject *parent = nullptr);

    // The field's text after a keystroke.
    void setText(const QString &text);
    const QStringList &suggestions() const { return m_suggestions; }
    bool isSearching() const { return m_searching; }

Q_SIGNALS:
    void suggestionsChanged(const QStringList &suggestions);

private:
    void search(const QString &text);
    void show(const QStringList &suggestions);

    AddressSearchService m_service;
    QString m_latest;
    QStringList m_suggestions;
    bool m_searching = false;
};
