/*
 * Lets the user find a client by typing and reports the choice, without keeping the sale's client
 * itself. Typing, focus and arrow keys lead to showOptions, which filters the stored clients into
 * the model and floats the list under the field. A click or Enter goes through choose, which emits
 * clientChosen; the card appears only when the owner answers with setClient. Clearing works the
 * same way through clientCleared. Two stacked pages, search at 0 and card at 1, show the two
 * states.
 */
#include "ClientPicker.h"

#include "FloatingList.h"
#include "pos/cart/AllClients.h"
#include "ui/ElidedLabel.h"

#include "ui/Icons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kVisibleOptions = 5;

QList<Client> readableClients(AllClients &clients)
{
    // A failed database read gives an empty list, so the search shows no options and the exception
    // does not escape into Qt's event handling.
    try {
        return clients.value();
    } catch (const DatabaseError &) {
        return {};
    }
}

} // namespace

// Keeps the full list and stores the positions of the matches in m_rows; both change inside one
// model reset, so views never see rows of an older list. With Ana, Beto and Bruna, documents of
// digits only and the text "b", m_rows is {1, 2} and clientAt(1) is Bruna.
void ClientOptionsModel::filter(QList<Client> clients, const QString &text)
{
    beginResetModel();
    m_clients = std::move(clients);
    m_rows.clear();
    const QString query = text.toLower();
    for (qsizetype i = 0; i < m_clients.size(); ++i) {
        const Client &client = m_clients.at(i);
        if (client.name.toLower().contains(query)
            || client.documentNumber.toLower().contains(query))
            m_rows.append(i);
    }
    endResetModel();
}

int ClientOptionsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ClientOptionsModel::data(const QModelIndex &index, int role) const
{
    // clientAt does not check its row, so an index past the matches must stop here.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Client &client = clientAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return client.name;
    case kDetailRole:
        return QStringLiteral("DNI/CUIT: %1 | %2").arg(client.documentNumber, client.accountType);
    case Qt::DecorationRole:
        return themedIcon(IconKind::Person, IconTone::Primary);
    default:
        return {};
    }
}

// searchPage and cardPage create the field, the button and the labels, so they must run before the
// connections below use m_field. The list is a child of the host, not of this widget, which lets
// it extend past the picker's own area.
ClientPicker::ClientPicker(AllClients &clients, QWidget *host, QWidget *parent)
    : QWidget(parent),
      m_clients(clients),
      m_host(host),
      m_pages(new QStackedWidget(this)),
      m_options(new FloatingList(host)),
      m_model(new ClientOptionsModel(this))
{
    setObjectName(QStringLiteral("clientArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(searchPage());
    m_pages->addWidget(cardPage());
    layout->addWidget(m_pages);
    // Both pages get the height of the card, so choosing or clearing a client does not move the
    // cart below.
    m_pages->setFixedHeight(m_pages->widget(1)->sizeHint().height());

    m_options->setObjectName(QStringLiteral("clientOptions"));
    m_options->setModel(m_model);
    connect(m_options, &QListView::clicked, this,
            [this](const QModelIndex &index) { choose(index.row()); });
    // textEdited comes from the user's edits only, so the clear() in setClient does not open the
    // options again.
    connect(m_field, &QLineEdit::textEdited, this, &ClientPicker::showOptions);
    // Changed clients are filtered again only while the list is open; a closed list reads them
    // when it next opens.
    connect(&m_clients, &StateHolderBase::changed, this, [this] {
        if (m_options->isVisible())
            showOptions();
    });
}

QWidget *ClientPicker::searchPage()
{
    auto *page = new QWidget(this);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_field = new QLineEdit(page);
    m_field->setObjectName(QStringLiteral("clientSearchField"));
    m_field->setPlaceholderText(QStringLiteral("Buscar y seleccionar Cliente"));
    m_field->setAccessibleName(m_field->placeholderText());
    m_field->addAction(themedIcon(IconKind::PersonSearch, IconTone::Muted),
                       QLineEdit::LeadingPosition);
    m_field->setMinimumHeight(40);
    // Sends the field's focus and key events through eventFilter, which opens, closes and steers
    // the list while the field keeps the keyboard.
    m_field->installEventFilter(this);
    row->addWidget(m_field, 1);
    m_newClient = new QToolButton(page);
    m_newClient->setObjectName(QStringLiteral("newClientButton"));
    m_newClient->setIcon(themedIcon(IconKind::PersonAdd, IconTone::Primary));
    m_newClient->setIconSize(QSize(22, 22));
    m_newClient->setToolTip(QStringLiteral("Registrar nuevo cliente"));
    m_newClient->setAutoRaise(true);
    m_newClient->hide();
    connect(m_newClient, &QToolButton::clicked, this, &ClientPicker::newClientRequested);
    row->addWidget(m_newClient);
    return page;
}

QWidget *ClientPicker::cardPage()
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("clientCard"));
    card->setProperty("card", true);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 6, 6, 6);
    row->setSpacing(10);
    row->addWidget(new IconView(IconKind::Person, 24, IconTone::Primary, card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_name = new ElidedLabel(QString(), card);
    m_name->setObjectName(QStringLiteral("clientName"));
    m_name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(m_name);
    m_details = new ElidedLabel(QString(), card);
    m_details->setObjectName(QStringLiteral("clientDetails"));
    m_details->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(m_details);
    row->addLayout(texts, 1);
    auto *clear = new QToolButton(card);
    clear->setObjectName(QStringLiteral("clearClientButton"));
    clear->setIcon(themedIcon(IconKind::Close, IconTone::Muted));
    clear->setToolTip(QStringLiteral("Quitar cliente"));
    clear->setAutoRaise(true);
    connect(clear, &QToolButton::clicked, this, &ClientPicker::clientCleared);
    row->addWidget(clear);
    return card;
}

// A chosen client empties the search text, so a later search starts blank. With no client, the
// search page returns and any text in it is kept. The options are closed in both cases.
void ClientPicker::setClient(const std::optional<Client> &client)
{
    m_options->hide();
    if (!client) {
        m_pages->setCurrentIndex(0);
        return;
    }
    m_field->clear();
    m_name->setFullText(client->name);
    m_details->setFullText(
        QStringLiteral("%1 | DNI/CUIT: %2").arg(client->accountType, client->documentNumber));
    m_pages->setCurrentIndex(1);
}

void ClientPicker::setNewClientVisible(bool visible)
{
    m_newClient->setVisible(visible);
}

void ClientPicker::showOptions()
{
    m_model->filter(readableClients(m_clients), m_field->text());
    // No option is current after a new filter, so Enter right after typing chooses nobody; the
    // user must first move the highlight.
    m_options->setCurrentIndex({});
    m_options->showUnder(m_field, m_field->width(), kVisibleOptions);
}

void ClientPicker::choose(int row)
{
    // The client is copied because clientAt returns a reference into the model, and a receiver of
    // the signal may cause a new filter that replaces the list.
    const Client client = m_model->clientAt(row);
    m_options->hide();
    Q_EMIT clientChosen(client);
}

// Focus events act on the list and still go on to the field. The handled keys return true and stop
// here, so the line edit does not see them; the others, letters included, pass through.
bool ClientPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        showOptions();
    else if (event->type() == QEvent::FocusOut)
        m_options->hide();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With the list closed, an arrow key first opens and fills it, then moves the highlight in
        // the same key press.
        if (!m_options->isVisible())
            showOptions();
        m_options->moveHighlight(key->key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_options->isVisible() && m_options->currentIndex().isValid())
            choose(m_options->currentIndex().row());
        // Enter is consumed even when nothing is highlighted.
        return true;
    case Qt::Key_Escape:
        m_options->hide();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
