/*
 * Lets the user pick names from known options or create new ones, showing the picks as removable
 * chips. taxonomyPickerView() computes, without any widgets, which options are free, which match
 * the search and whether the text can be created; rebuild() turns that result into widgets. Edits
 * to the chosen list end in changed(), which rebuilds and then emits chosenChanged(). They apply
 * to the caller's list at once, so closing the dialog undoes nothing. Chip clicks are queued
 * because handling them deletes the chip that was clicked.
 */
#include "TaxonomyPickerDialog.h"

#include "ui/FlowLayout.h"
#include "ui/WindowMetrics.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kChipGap = 6;

bool containsIgnoringCase(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// Empties a chip row, relying on takeAt(0) returning null once nothing is left. A layout item does
// not own its widget, so both are deleted. The widget goes immediately, not through deleteLater(),
// so this must not run inside a signal of one of those chips.
void clearFlow(FlowLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        delete item;
    }
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Compares names without regard to case. With options {"Bebidas", "Pan", "Panes"}, chosen {"pan"}
// and search "PAN", available is {"Bebidas", "Panes"}, matches is {"Panes"}, and canCreate is
// false because "pan" is already an option. Searching "pane" still matches "Panes" but can be
// created, since no name equals it.
TaxonomyPickerView taxonomyPickerView(const QStringList &options, const QStringList &chosen,
                                      const QString &search)
{
    TaxonomyPickerView view;
    QStringList chosenLower;
    for (const QString &name : chosen)
        chosenLower.append(name.toLower());
    for (const QString &option : options)
        if (!chosenLower.contains(option.toLower()))
            view.available.append(option);
    // An empty query is contained in every name, so without a search matches equals available.
    const QString query = search.trimmed().toLower();
    for (const QString &name : std::as_const(view.available))
        if (name.toLower().contains(query))
            view.matches.append(name);
    // The chosen names are checked as well as the options, because a chosen name need not be among
    // the options.
    view.canCreate = !query.isEmpty() && !containsIgnoringCase(options, query)
                     && !chosenLower.contains(query);
    return view;
}

// Builds one chip, used by this dialog and by the editor's cards. It is returned without a parent,
// so the caller has to put it in a layout. `tap` may be empty, but `remove` must be callable, as
// it is connected without a check.
QWidget *taxonomyChip(const QString &text, const QString &toolTip, const std::function<void()> &tap,
                      const std::function<void()> &remove, bool main)
{
    auto *chip = new QFrame;
    chip->setObjectName(QStringLiteral("taxonomyChip"));
    // The rule names the frame by its object name, so the border does not spread to the buttons
    // inside it.
    chip->setStyleSheet(
        main ? QStringLiteral(
            "#taxonomyChip { border: 1px solid palette(highlight); border-radius: 14px;"
            " background: palette(alternate-base); }")
             : QStringLiteral(
                 "#taxonomyChip { border: 1px solid palette(mid); border-radius: 14px; }"));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 2, 4, 2);
    row->setSpacing(2);
    auto *name = new QToolButton;
    name->setObjectName(QStringLiteral("taxonomyChipName"));
    name->setAutoRaise(true);
    name->setText((main ? QStringLiteral("★ ") : QString()) + text);
    name->setToolTip(toolTip);
    // An empty std::function throws when called, so a chip without an action is left unconnected.
    if (tap)
        QObject::connect(name, &QToolButton::clicked, name, tap);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("taxonomyChipRemove"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QStringLiteral("Quitar"));
    QObject::connect(close, &QToolButton::clicked, close, remove);
    row->addWidget(name);
    row->addWidget(close);
    return chip;
}

// The options are copied, since created names are added to them, whereas `chosen` is the caller's
// own list and must outlive the dialog. `create` may be empty; then only known names can be added.
TaxonomyPickerDialog::TaxonomyPickerDialog(const TaxonomyPickerTexts &texts,
                                           const QStringList &options, QStringList &chosen,
                                           bool mainFirst, TaxonomyCreate create, QWidget *parent)
    : QDialog(parent),
      m_texts(texts),
      m_options(options),
      m_chosen(chosen),
      m_mainFirst(mainFirst),
      m_create(std::move(create)),
      m_search(new QLineEdit),
      m_createTile(new QPushButton),
      m_createButton(new QPushButton(QStringLiteral("Crear y Añadir"))),
      m_chosenTitle(new QLabel),
      m_chosenChips(new FlowLayout(nullptr, kChipGap)),
      m_optionsTitle(new QLabel),
      m_optionChips(new FlowLayout(nullptr, kChipGap)),
      m_empty(new QLabel)
{
    setObjectName(QStringLiteral("taxonomyPicker"));
    setWindowTitle(texts.title);
    setMinimumWidth(int(dialogWidth(parent, 480)));
    setMaximumHeight(int(dialogHeight(parent, 0.8)));
    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(new IconView(texts.icon, 24, IconTone::Primary));
    // The label is rich text, so the title is escaped to keep characters such as < and & as plain
    // text.
    auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(texts.title.toHtmlEscaped()));
    head->addWidget(title, 1);
    layout->addLayout(head);

    layout->addWidget(new QLabel(texts.searchLabel));
    m_search->setObjectName(QStringLiteral("pickerSearch"));
    m_search->setPlaceholderText(texts.exampleHint);
    m_search->setClearButtonEnabled(true);
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    // Each change of the text rebuilds the dialog, including the changes made by setSearchText()
    // and by the clear() in runCreate().
    connect(m_search, &QLineEdit::textChanged, this, &TaxonomyPickerDialog::rebuild);
    connect(m_search, &QLineEdit::returnPressed, this, &TaxonomyPickerDialog::runCreate);
    layout->addWidget(m_search);

    m_createTile->setObjectName(QStringLiteral("pickerCreateTile"));
    m_createTile->setFlat(true);
    // Push buttons in a QDialog are auto-default unless told otherwise, which lets Enter click
    // them. Enter in the search field is already connected to runCreate().
    m_createTile->setAutoDefault(false);
    m_createTile->setStyleSheet(
        QStringLiteral("text-align: left; padding: 8px; color: palette(highlight);"));
    connect(m_createTile, &QPushButton::clicked, this, &TaxonomyPickerDialog::runCreate);
    layout->addWidget(m_createTile);

    m_chosenTitle->setObjectName(QStringLiteral("pickerChosenTitle"));
    layout->addWidget(m_chosenTitle);
    auto *chosenBox = new QWidget;
    // The chip layouts are created without a parent; setLayout() here and addLayout() further down
    // hand them over to a widget.
    chosenBox->setLayout(m_chosenChips);
    layout->addWidget(chosenBox);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    auto *optionsHead = new QHBoxLayout;
    m_optionsTitle->setObjectName(QStringLiteral("pickerOptionsTitle"));
    optionsHead->addWidget(m_optionsTitle, 1);
    auto *hint = new QLabel(QStringLiteral("Tocá para agregar"));
    hint->setStyleSheet(QStringLiteral("color: palette(mid);"));
    optionsHead->addWidget(hint);
    layout->addLayout(optionsHead);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pickerOptions"));
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(60);
    // Limits the options' height so that a long list scrolls instead of stretching the dialog,
    // with less room in a compact window.
    scroll->setMaximumHeight(isCompactWindow(parent) ? 180 : 250);
    auto *optionsBox = new QWidget;
    auto *optionsColumn = new QVBoxLayout(optionsBox);
    optionsColumn->addLayout(m_optionChips);
    m_empty->setObjectName(QStringLiteral("pickerEmpty"));
    m_empty->setWordWrap(true);
    optionsColumn->addWidget(m_empty);
    optionsColumn->addStretch();
    scroll->setWidget(optionsBox);
    layout->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox;
    m_createButton->setObjectName(QStringLiteral("pickerCreate"));
    m_createButton->setAutoDefault(false);
    buttons->addButton(m_createButton, QDialogButtonBox::ActionRole);
    QPushButton *done = buttons->addButton(QStringLiteral("Listo"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("pickerDone"));
    done->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_createButton, &QPushButton::clicked, this, &TaxonomyPickerDialog::runCreate);
    layout->addWidget(buttons);
    // The counts, chips and visibility are set only in rebuild(), so the first view needs this
    // call.
    rebuild();
}

void TaxonomyPickerDialog::setSearchText(const QString &text)
{
    m_search->setText(text);
}

// A name already chosen in any casing is ignored, without a rebuild or a signal.
void TaxonomyPickerDialog::addName(const QString &name)
{
    if (containsIgnoringCase(m_chosen, name))
        return;
    m_chosen.append(name);
    changed();
}

// Chip clicks arrive later through the event queue, so the list may have become shorter since the
// index was captured; an index out of range is ignored.
void TaxonomyPickerDialog::removeName(int index)
{
    if (index < 0 || index >= m_chosen.size())
        return;
    m_chosen.removeAt(index);
    changed();
}

// Index 0 is already the main one, so it is ignored along with indexes out of range. The others
// keep their order: index 2 of {"A", "B", "C"} gives {"C", "A", "B"}.
void TaxonomyPickerDialog::makeMain(int index)
{
    if (index <= 0 || index >= m_chosen.size())
        return;
    m_chosen.move(index, 0);
    changed();
}

// Runs for Enter, the create tile and the create button. Enter also gets here when creation is not
// offered, so the text may name an existing option: typing "pan" then picks the stored "Pan"
// without calling m_create.
void TaxonomyPickerDialog::runCreate()
{
    const QString text = m_search->text().trimmed();
    if (text.isEmpty())
        return;
    const auto known = std::find_if(
        m_options.cbegin(), m_options.cend(),
        [&](const QString &option) { return option.compare(text, Qt::CaseInsensitive) == 0; });
    std::optional<QString> name;
    if (known != m_options.cend())
        name = *known;
    else if (m_create)
        name = m_create(text);
    // No name means the creation was declined or is not possible; the search text stays so it can
    // be changed.
    if (!name || name->isEmpty())
        return;
    // Added to the dialog's own options too, so the name is offered again if its chip is removed.
    if (!containsIgnoringCase(m_options, *name))
        m_options.append(*name);
    if (!containsIgnoringCase(m_chosen, *name))
        m_chosen.append(*name);
    // Clearing the field triggers a rebuild through textChanged, so the lists are updated before
    // it. changed() is still needed, because only it emits the signal.
    m_search->clear();
    changed();
}

// Rebuilds first, so the dialog already shows the new choice when listeners react to the signal.
void TaxonomyPickerDialog::changed()
{
    rebuild();
    Q_EMIT chosenChanged();
}

// Redraws all that depends on the search or the lists. The chips are made anew each time because
// their handlers capture positions, which shift when a name is removed or moved.
void TaxonomyPickerDialog::rebuild()
{
    m_view = taxonomyPickerView(m_options, m_chosen, m_search->text());
    const QString text = m_search->text().trimmed();
    m_createTile->setText(QStringLiteral("+ Crear y añadir ") + quoted(text));
    m_createTile->setVisible(m_view.canCreate);
    m_createButton->setVisible(m_view.canCreate);

    clearFlow(m_chosenChips);
    m_chosenTitle->setVisible(!m_chosen.isEmpty());
    m_chosenTitle->setText(QStringLiteral("Seleccionadas (%1):").arg(m_chosen.size()));
    for (int i = 0; i < m_chosen.size(); ++i) {
        const bool main = m_mainFirst && i == 0;
        const QString label = m_chosen.at(i) + (main ? QStringLiteral(" (Principal)") : QString());
        std::function<void()> tap;
        // Only chips after the first can become main, and only where the order matters. The call
        // is queued because makeMain() leads back here, where clearFlow() would delete the button
        // while it is still emitting clicked.
        if (m_mainFirst && i > 0)
            tap = [this, i] {
                QMetaObject::invokeMethod(
                    this, [this, i] { makeMain(i); }, Qt::QueuedConnection);
            };
        m_chosenChips->addWidget(taxonomyChip(
            label, m_mainFirst && i > 0 ? QStringLiteral("Tocar para hacer principal") : QString(),
            tap,
            [this, i] {
                QMetaObject::invokeMethod(
                    this, [this, i] { removeName(i); }, Qt::QueuedConnection);
            },
            main));
    }

    const bool searching = !text.isEmpty();
    const QStringList &shown = searching ? m_view.matches : m_view.available;
    m_optionsTitle->setText(
        (searching ? QStringLiteral("Coincidencias (%1):") : QStringLiteral("Disponibles (%1):"))
            .arg(shown.size()));
    clearFlow(m_optionChips);
    // Gives, for example, No hay categorías que coincidan con "xyz". It also appears when the only
    // match is already chosen, as chosen names are not in the matches.
    m_empty->setText(searching ? m_texts.noMatchText + QLatin1Char(' ') + quoted(m_search->text())
                                     + QLatin1Char('.')
                               : m_texts.emptyText);
    m_empty->setVisible(shown.isEmpty());
    for (const QString &name : shown) {
        auto *chip = new QPushButton(QStringLiteral("+ ") + name);
        chip->setObjectName(QStringLiteral("pickerOption"));
        chip->setAutoDefault(false);
        chip->setFlat(true);
        chip->setStyleSheet(QStringLiteral(
            "border: 1px solid palette(mid); border-radius: 14px; padding: 4px 10px;"));
        // Captures the name itself, not its position, so a queued click still adds the right
        // option after the lists have changed; addName() drops a repeated one.
        connect(chip, &QPushButton::clicked, this, [this, name] {
            QMetaObject::invokeMethod(
                this, [this, name] { addName(name); }, Qt::QueuedConnection);
        });
        m_optionChips->addWidget(chip);
    }
}
