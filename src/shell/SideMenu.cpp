/*
 * Draws the navigation column from a SideMenuModel and reports clicks as signals; it switches no
 * module itself. setModel either moves the selection mark between the existing buttons or, on its
 * first call and whenever the permissions differ, rebuilds every entry from the page registry.
 * Both ways share the table of buttons by module number, while the open state of the groups
 * outlives rebuilds. Pages have to be registered before the first setModel, because a later
 * registration alone triggers no rebuild.
 */
#include "SideMenu.h"

#include "BusinessAvatar.h"
#include "ShellPages.h"

#include "ui/Icons.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

constexpr int kMenuWidth = 250;

// The id is the key of the group's open state in m_expanded and part of its widgets' object names,
// so it has to be unique; the title is only the label.
struct MenuGroup
{
    QString id;
    QString title;
    IconKind icon;
    QList<int> modules;
};

// Place and order in the menu come from this table and not from the registry: Categories (16)
// stands before Inventory (3). Apart from the dashboard, a registered module that no group lists
// gets no entry.
const QList<MenuGroup> &menuGroups()
{
    static const QList<MenuGroup> groups = {
        {QStringLiteral("ventas"), QStringLiteral("Ventas y Caja"), IconKind::PointOfSale,
         {PosModule, CashModule, ClientsModule}},
        {QStringLiteral("catalogo"), QStringLiteral("Catálogo"), IconKind::Inventory,
         {CategoriesModule, InventoryModule, PromotionsModule}},
        {QStringLiteral("logistica"), QStringLiteral("Logística"), IconKind::Truck, {ShippingModule, DriversModule}},
        {QStringLiteral("administracion"), QStringLiteral("Administración"), IconKind::Shield,
         {SuppliersModule, TrackingModule, ReportsModule}},
        {QStringLiteral("ecommerce"), QStringLiteral("E-Commerce"), IconKind::Globe,
         {MyStoreModule, MarketplaceModule, ChatModule}},
        {QStringLiteral("configuracion"), QStringLiteral("Configuración"), IconKind::Settings,
         {SettingsModule, HelpdeskModule}},
    };
    return groups;
}

// The text cut to at most the given number of lines of that width, the last ending in "…".
QString elideToLines(const QString &text, const QFont &font, int width, int lines)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList shown;
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The line is broken only once it has a width, so textStart and textLength may be read
        // only after this.
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        // On the last allowed line, leftover text means the elision gets everything from this
        // line's start, not just the wrapped part, so there is too much to fit and the ellipsis
        // appears. If line two covers characters 20 to 38 of a 50-character name, 38 < 50 and
        // characters 20 to 50 are elided together.
        if (i == lines - 1 && line.textStart() + line.textLength() < text.size())
            shown << QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
        else
            shown << part.trimmed();
    }
    layout.endLayout();
    return shown.join(QLatin1Char('\n'));
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setProperty("divider", true);
    line->setFixedHeight(1);
    return line;
}

QPushButton *menuButton(const QString &text, IconKind icon, IconTone tone, QWidget *parent)
{
    auto *button = new QPushButton(themedIcon(icon, tone), text, parent);
    button->setProperty("menuEntry", true);
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

SideMenu::SideMenu(QWidget *parent)
    : QFrame(parent),
      m_avatar(new BusinessAvatar(this)),
      m_name(new QLabel(this)),
      m_entries(new QWidget),
      m_entriesLayout(new QVBoxLayout(m_entries))
{
    setObjectName(QStringLiteral("sideMenu"));
    setFixedWidth(kMenuWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 20, 16, 16);
    header->setSpacing(12);
    header->addWidget(m_avatar);
    m_name->setObjectName(QStringLiteral("businessName"));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    header->addWidget(m_name, 1);
    layout->addLayout(header);
    layout->addWidget(divider(this));

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_entriesLayout->setContentsMargins(0, 8, 0, 8);
    m_entriesLayout->setSpacing(0);
    // m_entries was created without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(m_entries);
    layout->addWidget(scroll, 1);

    layout->addWidget(divider(this));
    auto *bottom = new QVBoxLayout;
    bottom->setContentsMargins(8, 6, 8, 0);
    bottom->setSpacing(2);
    QPushButton *changeUser = menuButton(QStringLiteral("Cambiar de usuario"), IconKind::Swap, IconTone::Text, this);
    changeUser->setObjectName(QStringLiteral("changeUserEntry"));
    changeUser->setProperty("inset", QStringLiteral("top"));
    QPushButton *logout = menuButton(QStringLiteral("Cerrar sesión"), IconKind::Logout, IconTone::Text, this);
    logout->setObjectName(QStringLiteral("logoutEntry"));
    logout->setProperty("inset", QStringLiteral("top"));
    bottom->addWidget(changeUser);
    bottom->addWidget(logout);
    layout->addLayout(bottom);
    connect(changeUser, &QPushButton::clicked, this, &SideMenu::changeUserRequested);
    connect(logout, &QPushButton::clicked, this, &SideMenu::logoutRequested);
}

void SideMenu::setModel(const SideMenuModel &model)
{
    // Compared before m_model is overwritten; afterwards both sides would be equal and changed
    // permissions would never cause a rebuild.
    const bool permissionsUnchanged = model.permissions == m_model.permissions;
    m_model = model;
    m_avatar->setBusiness(model.businessName, model.logoPath);
    // 250 - 32 - 40 - 12 leaves 166 pixels. The 16 and the 12 repeat the header's margins and
    // spacing from the constructor, so they have to change together.
    const int nameWidth = kMenuWidth - 16 * 2 - 40 - 12;
    // Has to match the 16px bold of the label's style sheet, or the lines would be cut for a
    // different text width than the one drawn.
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    m_name->setText(elideToLines(model.businessName, nameFont, nameWidth, 2));
    m_name->setToolTip(model.businessName);
    // A change of module only moves the mark, so the entry that was pressed stays alive.
    if (m_built && permissionsUnchanged)
        markSelected();
    else
        rebuildEntries();
}

// Works on the buttons of the last rebuild and leaves the groups as they are: selecting a module
// inside a closed group does not open it.
void SideMenu::markSelected()
{
    for (auto it = m_entryButtons.cbegin(); it != m_entryButtons.cend(); ++it) {
        QPushButton *entry = it.value();
        const bool selected = it.key() == m_model.selected;
        // Skips entries already in the right state, so going from module 1 to 3 touches two
        // buttons and a refresh with the same selection none.
        if (entry->property("selected").toBool() == selected)
            continue;
        entry->setProperty("selected", selected);
        // The result of find is used unchecked: entries are made only for registered modules, so
        // the registry must not be cleared while the menu is in use.
        entry->setIcon(themedIcon(ShellPageRegistry::instance().find(it.key())->icon,
                                  selected ? IconTone::Primary : IconTone::Text));
        // Style sheet rules that depend on a property are not evaluated again when it changes;
        // polishing anew makes the new mark visible.
        entry->style()->unpolish(entry);
        entry->style()->polish(entry);
    }
}

void SideMenu::rebuildEntries()
{
    // The layout holds the dashboard's widget, the group sections and the closing stretch, whose
    // widget() is null. Deleting a section also deletes its buttons and their connections.
    while (QLayoutItem *item = m_entriesLayout->takeAt(0)) {
        delete item->widget();
        delete item->layout();
        delete item;
    }
    // The buttons are gone with their sections, so the old pointers have to go before makeEntry
    // fills the table again.
    m_entryButtons.clear();
    m_built = true;

    const ShellPageRegistry &pages = ShellPageRegistry::instance();
    if (pages.canView(DashboardModule, m_model.permissions)) {
        // "Dashboard" stands alone, with the outer spacing the groups give their entries.
        auto *top = new QWidget(m_entries);
        auto *topLayout = new QVBoxLayout(top);
        topLayout->setContentsMargins(8, 2, 8, 2);
        topLayout->addWidget(makeEntry(DashboardModule, false));
        m_entriesLayout->addWidget(top);
    }

    for (const MenuGroup &group : menuGroups()) {
        QList<int> shown;
        for (int index : group.modules) {
            if (pages.canView(index, m_model.permissions))
                shown << index;
        }
        // A group with no viewable module is left out entirely, and its open state is not decided
        // until it first appears.
        if (shown.isEmpty())
            continue;
        // Decided once per group: starting on module 1 opens "ventas" and leaves the others
        // closed, and starting on the dashboard opens none. Later rebuilds find the stored value,
        // so what the user opened or closed is kept.
        if (!m_expanded.contains(group.id))
            m_expanded.insert(group.id, shown.contains(m_model.selected));
        const bool expanded = m_expanded.value(group.id);

        auto *section = new QWidget(m_entries);
        section->setObjectName(QStringLiteral("menuGroup_") + group.id);
        auto *sectionLayout = new QVBoxLayout(section);
        sectionLayout->setContentsMargins(8, 2, 8, 2);
        sectionLayout->setSpacing(2);

        QPushButton *headerButton = menuButton(group.title, group.icon, IconTone::Text, section);
        headerButton->setObjectName(QStringLiteral("menuGroupHeader_") + group.id);
        headerButton->setProperty("menuGroup", true);
        auto *chevronLayout = new QHBoxLayout(headerButton);
        chevronLayout->setContentsMargins(0, 0, 10, 0);
        chevronLayout->addStretch();
        auto *chevron = new IconView(expanded ? IconKind::ChevronUp : IconKind::ChevronDown, 18, IconTone::Muted,
                                     headerButton);
        chevronLayout->addWidget(chevron);
        sectionLayout->addWidget(headerButton);

        auto *body = new QWidget(section);
        body->setObjectName(QStringLiteral("menuGroupBody_") + group.id);
        auto *bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        bodyLayout->setSpacing(2);
        // Entries are made for closed groups too, so markSelected reaches them and opening a group
        // only has to show its body.
        for (int index : shown)
            bodyLayout->addWidget(makeEntry(index, true));
        body->setVisible(expanded);
        sectionLayout->addWidget(body);

        // The pointers captured below belong to the same section as the header button, so the
        // connection ends along with them. The state is looked up by id at each click, because it
        // changes after the rebuild.
        const QString id = group.id;
        connect(headerButton, &QPushButton::clicked, this, [this, id, body, chevron] {
            const bool open = !m_expanded.value(id);
            m_expanded[id] = open;
            body->setVisible(open);
            chevron->setKind(open ? IconKind::ChevronUp : IconKind::ChevronDown);
        });
        m_entriesLayout->addWidget(section);
    }
    // Takes up the spare height, so that few entries stay together at the top.
    m_entriesLayout->addStretch();
}

// Expects a registered module, as the page is used unchecked; callers ask canView first. The
// button starts as a child of m_entries and moves to its section when the caller adds it to a
// layout there.
QPushButton *SideMenu::makeEntry(int index, bool inGroup)
{
    const bool selected = index == m_model.selected;
    const ShellPage *page = ShellPageRegistry::instance().find(index);
    QPushButton *entry = menuButton(page->title, page->icon, selected ? IconTone::Primary : IconTone::Text, m_entries);
    entry->setObjectName(QStringLiteral("menuEntry_%1").arg(index));
    entry->setProperty("selected", selected);
    entry->setProperty("inset", inGroup ? QStringLiteral("group") : QStringLiteral("top"));
    m_entryButtons.insert(index, entry);
    connect(entry, &QPushButton::clicked, this, [this, index] { Q_EMIT moduleChosen(index); });
    return entry;
}
