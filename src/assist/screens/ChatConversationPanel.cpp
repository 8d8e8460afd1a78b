/*
 * Shows the inbox's conversations with filter chips, a search field and a list that gives way to a
 * spinner or a message. The two filters work differently: a chip changes the inbox's filter and
 * asks it to refresh, while the search narrows what the inbox already holds. Changes come back
 * through the inbox's signals, and showList picks the visible page from its current state. A click
 * on a tile only asks the inbox to open that conversation; the highlight follows from the inbox's
 * answer. The panel keeps a reference to the inbox, which must outlive it.
 */
#include "ChatConversationPanel.h"

#include "ChatConversationList.h"
#include "assist/ChatInbox.h"
#include "ChatLook.h"

#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ThemeStyle.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// One chip's label, the filter value handed to the inbox, and its colour. The value is also part
// of the button's object name, so it must differ between chips.
struct FilterChip
{
    QString label;
    QString filter;
    QColor color;
};

QList<FilterChip> filterChips()
{
    // Colours are taken from the theme in use when the panel is built; this list isn't read again
    // later.
    const QColor neutral = appliedTheme().primary;
    return {{QStringLiteral("Todas"), QStringLiteral("todas"), neutral},
            {QStringLiteral("Esperando"), QStringLiteral("esperando_humano"),
             chatStatusColor(QStringLiteral("esperando_humano"))},
            {QStringLiteral("En atención"), QStringLiteral("humano"),
             chatStatusColor(QStringLiteral("humano"))},
            {QStringLiteral("Bot"), QStringLiteral("bot"), chatStatusColor(QStringLiteral("bot"))},
            {QStringLiteral("Cerradas"), QStringLiteral("cerrada"), neutral}};
}

} // namespace

ChatConversationPanel::ChatConversationPanel(ChatInbox &inbox, QWidget *parent)
    : QWidget(parent),
      m_inbox(inbox),
      m_searchField(new QLineEdit(this)),
      m_states(new QStackedWidget(this)),
      m_empty(new QLabel(m_states)),
      m_list(new QListView(m_states)),
      m_model(new ChatConversationModel(this))
{
    setObjectName(QStringLiteral("chatConversationPanel"));
    auto *chipScroll = new QScrollArea(this);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *chipRow = new QWidget(chipScroll);
    auto *chipLayout = new QHBoxLayout(chipRow);
    chipLayout->setContentsMargins(12, 8, 12, 4);
    chipLayout->setSpacing(8);
    // A button group is exclusive by default, so checking one chip unchecks the one before it.
    auto *group = new QButtonGroup(this);
    for (const FilterChip &chip : filterChips()) {
        auto *button = new QPushButton(chip.label, chipRow);
        button->setObjectName(QStringLiteral("chatFilter_") + chip.filter);
        styleChatChip(button, chip.color);
        // setChecked has no effect on a button that isn't checkable, so it must stay after
        // styleChatChip. The state comes from the inbox because its filter may have been set
        // before this panel existed.
        button->setChecked(chip.filter == inbox.filter());
        group->addButton(button);
        chipLayout->addWidget(button);
        const QString filter = chip.filter;
        connect(button, &QPushButton::clicked, this, [this, filter] {
            // The filter is set before the refresh, so the refresh works with the new one.
            m_inbox.setFilter(filter);
            m_inbox.refreshConversations();
        });
        m_chips << button;
    }
    chipLayout->addStretch();
    chipScroll->setWidget(chipRow);
    // Reserves the horizontal bar's height as well, so the chips aren't cut off when the row is
    // wider than the panel and the bar appears.
    chipScroll->setFixedHeight(chipRow->sizeHint().height()
                               + chipScroll->horizontalScrollBar()->sizeHint().height() + 4);

    m_searchField->setObjectName(QStringLiteral("chatSearch"));
    m_searchField->setPlaceholderText(QStringLiteral("Buscar contacto o visitante..."));
    m_searchField->addAction(themedIcon(IconKind::Search, IconTone::Muted),
                             QLineEdit::LeadingPosition);
    m_searchField->setClearButtonEnabled(true);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Trimmed and lowered here because the model compares without lowering the search text.
        // Each change of the text rebuilds the list from the inbox's conversations without a
        // refresh.
        m_search = text.trimmed().toLower();
        showList();
    });

    auto *loading = new QWidget(m_states);
    auto *loadingLayout = new QVBoxLayout(loading);
    auto *spinner = new ProgressSpinner(loading, 32);
    spinner->setObjectName(QStringLiteral("chatListLoading"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_empty->setObjectName(QStringLiteral("chatListEmpty"));
    // The message repeats the user's search text. Plain format keeps input such as <b> visible as
    // typed instead of reading it as markup.
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setWordWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setProperty("textRole", QStringLiteral("muted"));
    m_empty->setContentsMargins(16, 16, 16, 16);
    m_list->setObjectName(QStringLiteral("chatList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ChatTileDelegate(m_list));
    // Lets the view take one row's size for all of them, which holds because the delegate gives
    // each tile the same height.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // The open tile is marked through the model's open id, so the view's own selection would be a
    // second, possibly different, mark.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        // The row is looked up in the filtered model, not in the inbox's list: with a search
        // active, row 0 may be the inbox's fifth conversation.
        m_inbox.openConversation(m_model->conversation(index.row()).id);
    });
    // Must be added first: showList selects the loading page by index 0, and the other two by
    // widget.
    m_states->addWidget(loading);
    m_states->addWidget(m_empty);
    m_states->addWidget(m_list);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(chipScroll);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 0, 12, 4);
    searchRow->addWidget(m_searchField);
    layout->addLayout(searchRow);
    layout->addWidget(m_states, 1);

    connect(&inbox, &ChatInbox::conversationsChanged, this, &ChatConversationPanel::showList);
    connect(&inbox, &ChatInbox::openConversationChanged, this,
            [this] { m_model->setOpenId(m_inbox.openConversationId()); });
    // Follows filter changes made elsewhere too. It can't loop, because setChecked doesn't emit
    // clicked, the signal that sets the filter. Unchecking the group's checked chip is ignored by
    // Qt, and checking the new one then releases it, so the chips' order doesn't matter.
    connect(&inbox, &ChatInbox::filterChanged, this, [this] {
        for (QPushButton *chip : std::as_const(m_chips))
            chip->setChecked(chip->objectName()
                             == QStringLiteral("chatFilter_") + m_inbox.filter());
    });
    // The signals report only later changes, so the inbox's present state is copied once by hand.
    m_model->setOpenId(inbox.openConversationId());
    showList();
}

// Brings the list in line with the inbox and the search text, then shows one of three pages:
// loading, rows or the empty message. It can be called at any time and is the only place here that
// fills the model.
void ChatConversationPanel::showList()
{
    if (m_inbox.isListLoading()) {
        // Returns before touching the model. Search text typed meanwhile stays in m_search and is
        // applied by the next call after loading ends.
        m_states->setCurrentIndex(0);
        return;
    }
    // A poll brings the list again; the operator's place in it stays.
    const int at = m_list->verticalScrollBar()->value();
    // Resets the model, so the scroll position has to be read before this and put back after it.
    m_model->setConversations(m_inbox.conversations(), m_search);
    m_list->verticalScrollBar()->setValue(at);
    // Counts the rows left after the search, so a full inbox without a match also ends at the
    // message below.
    if (m_model->rowCount() > 0) {
        m_states->setCurrentWidget(m_list);
        return;
    }
    // Tells an empty tab from a search without matches. The quoted text is the normalised one:
    // typing " Ana " shows "ana".
    m_empty->setText(
        m_search.isEmpty()
            ? QStringLiteral("No hay conversaciones en esta pestaña.")
            : QStringLiteral("No se encontraron conversaciones con \"%1\".").arg(m_search));
    m_states->setCurrentWidget(m_empty);
}
