/*
 * An address field with a list of suggestions below it and a button that opens the address in a
 * map. Typed text goes to m_suggestions, whose suggestionsChanged signal makes showSuggestions
 * refill the list; a click on a row goes to chooseSuggestion, which puts that text into the field.
 * address() reads the field itself, so a suggestion is optional.
 */
#include "AddressField.h"

#include "PartnerTextField.h"
#include "partners/AddressSuggestions.h"

#include "ui/Icons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

AddressField::AddressField(const AddressSearchService &search, const QString &initial,
                           QWidget *parent)
    : QWidget(parent),
      m_field(new PartnerTextField(QStringLiteral("Dirección (Autocompletado GPS)"),
                                   QStringLiteral("addressField"), initial, false, this)),
      m_suggestions(new AddressSuggestions(search, this)),
      m_model(new QStringListModel(this)),
      m_list(new QListView(this))
{
    auto *map = new QToolButton(this);
    map->setObjectName(QStringLiteral("verifyAddressInMaps"));
    map->setIcon(themedIcon(IconKind::Map, IconTone::Primary));
    map->setIconSize(QSize(24, 24));
    map->setToolTip(QStringLiteral("Verificar en Google Maps"));
    map->setAutoRaise(true);

    m_list->setObjectName(QStringLiteral("addressSuggestions"));
    m_list->setModel(m_model);
    // The items of a QStringListModel are editable, so a double click would otherwise open an
    // editor on the suggestion.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // five at most: all shown
    m_list->setFrameShape(QFrame::StyledPanel);
    m_list->setStyleSheet(QStringLiteral("QListView { border-radius: 10px; padding: 4px; }"
                                         " QListView::item { padding: 7px 10px; }"));
    m_list->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field, 1);
    row->addWidget(map, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(row);
    layout->addWidget(m_list);

    // QLineEdit emits textEdited for the user's edits and not for setText, so text set by code
    // starts no search here.
    connect(m_field->lineEdit(), &QLineEdit::textEdited, m_suggestions,
            &AddressSuggestions::setText);
    connect(m_suggestions, &AddressSuggestions::suggestionsChanged, this,
            &AddressField::showSuggestions);
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { chooseSuggestion(index.row()); });
    connect(map, &QToolButton::clicked, this, [this] { verifyAddressInMaps(m_field->text()); });
}

QString AddressField::address() const
{
    return m_field->text();
}

void AddressField::chooseSuggestion(int row)
{
    // QStringList::at needs an index within the list, so any other row is ignored.
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_field->setText(m_model->stringList().at(row));
    m_list->hide();
}

void AddressField::showSuggestions()
{
    const QStringList shown = m_suggestions->suggestions();
    // The model is filled before the height is measured, because sizeHintForRow(0) gives -1 while
    // there are no rows; 28 pixels a row is the fallback. With the scroll bar off, the height has
    // to fit every row: 3 rows of 30 give 96.
    m_model->setStringList(shown);
    m_list->setFixedHeight(
        shown.size() * (m_list->sizeHintForRow(0) > 0 ? m_list->sizeHintForRow(0) : 28) + 6);
    m_list->setVisible(!shown.isEmpty());
}
