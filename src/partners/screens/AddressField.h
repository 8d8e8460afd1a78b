#pragma once

#include <QWidget>

class AddressSearchService;
class AddressSuggestions;
class QListView;
class QStringListModel;
class PartnerTextField;

// The address row of the client and supplier forms: "Dirección (Autocompletado GPS)" with
// the suggestions of the address search listed under it while the user types, and the map
// button that shows the address in the web map. Choosing a suggestion puts it in the field.
class AddressField final : public QWidget
{
    Q_OBJECT

public:
    AddressField(const AddressSearchService &search, const QString &initial,
                 QWidget *parent = nullptr);

    QString address() const;
    AddressSuggestions &suggestions() const { return *m_suggestions; }
    QListView *suggestionList() const { return m_list; }
    void chooseSuggestion(int row);

private:
    void showSuggestions();

    PartnerTextField *m_field;
    AddressSuggestions *m_suggestions;
    QStringListModel *m_model;
    QListView *m_list;
};
