/*
 * Lets the user choose, create or back up a profile before the program opens one. A stack of three
 * views (loading, create, list) is driven by m_shown: loading fills it from the store, and
 * showShownList() picks the view from it. Choosing or creating a profile ends in the m_open
 * callback and closes the window; if that throws, the window stays and shows the reason. The
 * m_busy flag keeps these actions from overlapping.
 */
#include "ProfilePickerApp.h"

#include "DesktopShortcut.h"
#include "app/ProfileBackup.h"

#include "app/ProfileStore.h"
#include "app/TextFormat.h"

#include "ui/BusyOverlay.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *headline(const QString &text, int pixelSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(pixelSize));
    return label;
}

// A hidden message line in red ("error") or orange ("warning").
QLabel *messageLabel(const QString &role, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setProperty("textRole", role);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Starts hidden so that it takes no room in the layout until there is a message.
    label->hide();
    return label;
}

// The same message in the list view and in the create view; nothing hides both.
void showInBothViews(std::initializer_list<QLabel *> labels, const std::optional<QString> &text)
{
    // A widget can sit in only one view, so each message has two labels that are kept equal.
    // Whichever view comes up next then shows it too.
    for (QLabel *label : labels) {
        label->setText(text.value_or(QString()));
        label->setVisible(text.has_value());
    }
}

QString failureText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// One profile of the list: a card that opens it when pressed.
class ProfileListCard final : public QFrame
{
public:
    ProfileListCard(const ProfileEntry &entry, ProfilePickerApp *picker, QWidget *parent)
        : QFrame(parent), m_picker(picker), m_id(entry.id)
    {
        setObjectName(QStringLiteral("profileEntry_") + entry.id);
        setProperty("card", true);
        setProperty("clickable", true);
        // Makes Qt repaint the card when the pointer enters or leaves, so that a hover style can
        // take effect.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 12, 10, 12);
        layout->setSpacing(14);
        layout->addWidget(new IconView(IconKind::Storefront, 32, IconTone::Primary, this));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = new QLabel(entry.nombre, this);
        name->setObjectName(QStringLiteral("profileName"));
        // The profile name is typed by the user; plain text shows it as written.
        name->setTextFormat(Qt::PlainText);
        name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
        texts->addWidget(name);
        auto *created = new QLabel(QStringLiteral("Creado ") + dateText(entry.creado), this);
        created->setProperty("textRole", QStringLiteral("muted"));
        texts->addWidget(created);
        layout->addLayout(texts, 1);

        auto *backup = iconButton(IconKind::Backup, QStringLiteral("Copia de seguridad"), QStringLiteral("backupButton"));
        auto *shortcut = iconButton(IconKind::Desktop, QStringLiteral("Acceso directo en el escritorio"),
                                    QStringLiteral("shortcutButton"));
        layout->addWidget(backup);
        layout->addWidget(shortcut);
        layout->addWidget(new IconView(IconKind::ArrowForward, 20, IconTone::Muted, this));
        // The picker is the context object and the id or entry is captured by value, so neither
        // handler refers to the card, which is deleted when the list is rebuilt.
        connect(backup, &QToolButton::clicked, picker, [picker, id = entry.id] { picker->backupProfile(id); });
        connect(shortcut, &QToolButton::clicked, picker, [picker, entry] { picker->createShortcut(entry); });
    }

protected:
    // The card acts on release, and only if the pointer is still over it, so dragging off cancels
    // the press. Clicks on the two tool buttons are taken by the buttons and do not open the
    // profile; the labels let theirs through to the card.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled())
            m_picker->openChosenProfile(m_id);
    }

private:
    QToolButton *iconButton(IconKind icon, const QString &hint, const QString &name)
    {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(themedIcon(icon, IconTone::Muted));
        button->setIconSize(QSize(22, 22));
        button->setToolTip(hint);
        return button;
    }

    ProfilePickerApp *m_picker;
    QString m_id;
};

} // namespace

// The order of the steps counts: the message labels must exist before the two views that place
// them, and the views and the overlay before the first load.
ProfilePickerApp::ProfilePickerApp(OpenAction openProfile, QWidget *parent)
    : QWidget(parent), m_open(std::move(openProfile)), m_column(new QWidget), m_views(new QStackedWidget(m_column))
{
    setObjectName(QStringLiteral("profilePicker"));
    setWindowTitle(QStringLiteral("Vendrix"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    applyTheme(pickerTheme());
    resize(560, 760);
    setMinimumSize(340, 420);

    // The window is only their first parent; the layouts of the two views take them over when they
    // are added.
    m_listError = messageLabel(QStringLiteral("error"), this);
    m_createError = messageLabel(QStringLiteral("error"), this);
    m_listNotice = messageLabel(QStringLiteral("warning"), this);
    m_createNotice = messageLabel(QStringLiteral("warning"), this);
    m_loadingView = new QWidget(m_views);
    auto *loadingLayout = new QVBoxLayout(m_loadingView);
    loadingLayout->addWidget(new ProgressSpinner(m_loadingView), 0, Qt::AlignCenter);
    m_createView = buildCreateView();
    m_listView = buildListView();
    m_views->addWidget(m_loadingView);
    m_views->addWidget(m_createView);
    m_views->addWidget(m_listView);

    // The one page: centred, scrollable, at most 460 wide with 24 of inset.
    m_column->setMaximumWidth(460 + 2 * 24);
    auto *columnLayout = new QVBoxLayout(m_column);
    columnLayout->setContentsMargins(24, 24, 24, 24);
    columnLayout->addWidget(m_views);
    auto *centre = new QWidget;
    auto *centreLayout = new QHBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    // The maximum width of the column leaves spare room in a wide window, and this wrapper shares
    // it out on both sides.
    centreLayout->addWidget(m_column);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(centre);
    scroll->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Created after the scroll area, and so stacked above it, which lets it cover the whole page.
    m_overlay = new BusyOverlay(this);
    loadPickerProfiles();
}

// Also sets m_name, m_createShortcut and m_backToList, which other methods use without a null
// test, so it has to run before the first showShownList().
QWidget *ProfilePickerApp::buildCreateView()
{
    auto *view = new QWidget(m_views);
    view->setObjectName(QStringLiteral("createView"));
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addStretch();
    layout->addWidget(new IconView(IconKind::Storefront, 64, IconTone::Primary, view), 0, Qt::AlignHCenter);
    layout->addWidget(headline(QStringLiteral("Creá tu perfil"), 22, view));
    auto *intro = new QLabel(QStringLiteral("Cada cliente trabaja en su propio perfil: sus productos, ventas y usuarios "
                                            "quedan separados de los demás."),
                             view);
    intro->setProperty("textRole", QStringLiteral("muted"));
    intro->setAlignment(Qt::AlignCenter);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addSpacing(8);

    StyledTextField::Options options;
    options.label = QStringLiteral("Nombre del perfil (ej: Kiosco Don Pepe)");
    options.icon = IconKind::Badge;
    m_name = new StyledTextField(options, view);
    m_name->setObjectName(QStringLiteral("profileNameField"));
    layout->addWidget(m_name);
    m_createShortcut = new QCheckBox(QStringLiteral("Crear acceso directo en el escritorio"), view);
    m_createShortcut->setObjectName(QStringLiteral("createShortcutBox"));
    m_createShortcut->setChecked(true);
    layout->addWidget(m_createShortcut);
    layout->addWidget(m_createNotice);
    layout->addWidget(m_createError);

    auto *create = new QPushButton(QStringLiteral("Crear y entrar"), view);
    create->setObjectName(QStringLiteral("createAndEnter"));
    create->setProperty("variant", QStringLiteral("filled"));
    create->setStyleSheet(QStringLiteral("font-size: 16px; padding: 12px 22px;"));
    layout->addWidget(create);
    m_backToList = new QPushButton(QStringLiteral("Volver a la lista"), view);
    m_backToList->setObjectName(QStringLiteral("backToList"));
    m_backToList->setProperty("variant", QStringLiteral("text"));
    layout->addWidget(m_backToList, 0, Qt::AlignHCenter);
    layout->addStretch();

    // Submitting the field and pressing the button take the same path, so the checks live in
    // createProfileAndEnter().
    connect(m_name, &StyledTextField::submitted, this, &ProfilePickerApp::createProfileAndEnter);
    connect(create, &QPushButton::clicked, this, &ProfilePickerApp::createProfileAndEnter);
    // The list was replaced by an empty one on the way here, so going back reads the profiles from
    // the store again. The error goes first, or it would show up in the list view as well.
    connect(m_backToList, &QPushButton::clicked, this, [this] {
        setError(std::nullopt);
        loadPickerProfiles();
    });
    return view;
}

QWidget *ProfilePickerApp::buildListView()
{
    auto *view = new QWidget(m_views);
    view->setObjectName(QStringLiteral("listView"));
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addStretch();
    layout->addWidget(new IconView(IconKind::Briefcase, 64, IconTone::Primary, view), 0, Qt::AlignHCenter);
    layout->addWidget(headline(QStringLiteral("¿Con qué empresa trabajás hoy?"), 24, view));
    layout->addWidget(m_listNotice);
    layout->addWidget(m_listError);
    // The cards have a layout of their own, so it can be emptied without touching the headline,
    // the messages or the button below.
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(10);
    layout->addLayout(m_cards);
    auto *another = new QPushButton(themedIcon(IconKind::Add, IconTone::Primary), QStringLiteral("Crear otro perfil"), view);
    another->setObjectName(QStringLiteral("createAnother"));
    another->setProperty("variant", QStringLiteral("text"));
    layout->addWidget(another, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(another, &QPushButton::clicked, this, [this] {
        // An empty list is what selects the create view, and the flag tells this case from a first
        // start with no profiles: it makes the way back to the list visible. The stored profiles
        // are not changed.
        m_addingAnother = true;
        m_shown = ProfileList{};
        m_name->setText(QString());
        showShownList();
    });
    return view;
}

// Reads the list from the store, drops the entries that have no profile behind them and shows the
// rest.
void ProfilePickerApp::loadPickerProfiles()
{
    ProfileStore &store = ProfileStore::instance();
    const ProfileList list = store.loadProfileList();
    // The notice is set only if there is one, so a later reload does not wipe a warning that is
    // already on screen.
    if (std::optional<QString> notice = store.takeDamagedListNotice())
        setNotice(notice);
    ProfileList shown;
    shown.activo = list.activo;
    for (const ProfileEntry &entry : list.perfiles) {
        // With three entries of which one does not exist, two cards are shown. If none exists, the
        // list ends up empty and the create view comes up, as on a first start.
        if (store.profileExists(entry.id))
            shown.perfiles << entry;
    }
    m_shown = shown;
    showShownList();
}

// Picks the view from m_shown: no value means loading, an empty list means create, anything else
// the list.
void ProfilePickerApp::showShownList()
{
    if (!m_shown) {
        m_views->setCurrentWidget(m_loadingView);
        return;
    }
    if (m_shown->perfiles.isEmpty()) {
        // Without profiles there is no list to go back to, so the button appears only when the
        // user came from it.
        m_backToList->setVisible(m_addingAnother);
        m_views->setCurrentWidget(m_createView);
        m_name->setFocus();
        return;
    }
    m_addingAnother = false;
    // takeAt() hands over the layout item, but the item does not own its widget, so both are
    // deleted. Always taking index 0 works because the remaining items move up, and it returns
    // null once the layout is empty.
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ProfileEntry &entry : m_shown->perfiles)
        m_cards->addWidget(new ProfileListCard(entry, this, m_listView));
    m_views->setCurrentWidget(m_listView);
}

void ProfilePickerApp::setError(const std::optional<QString> &error)
{
    showInBothViews({m_listError, m_createError}, error);
}

void ProfilePickerApp::setNotice(const std::optional<QString> &notice)
{
    showInBothViews({m_listNotice, m_createNotice}, notice);
}

// Sets the flag, the column and the overlay together, so they always agree. The actions test the
// flag themselves, since disabling the column only stops input through its widgets.
void ProfilePickerApp::setBusy(bool busy)
{
    m_busy = busy;
    m_column->setEnabled(!busy);
    m_overlay->setBusy(busy);
}

// Creates the profile, then the optional shortcut, then opens it; each step needs the entry made
// by the first.
void ProfilePickerApp::createProfileAndEnter()
{
    if (m_busy)
        return;
    // Trimmed first, so a name made only of spaces counts as empty and is refused before the store
    // is touched.
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        setError(QStringLiteral("Ingresá un nombre para el perfil."));
        return;
    }
    setBusy(true);
    setError(std::nullopt);
    try {
        const ProfileEntry entry = ProfileStore::instance().createProfile(name);
        if (m_createShortcut->isChecked()) {
            // The inner try keeps a failed shortcut away from the outer handler, which would
            // report it as an error and skip the opening.
            try {
                createDesktopShortcut(entry);
            } catch (const std::exception &) {
                // A shortcut that cannot be made does not stop the new profile.
            }
        }
        // The window closes only after the callback has returned, so a profile that fails to open
        // leaves the picker there with its message.
        m_open(entry.id);
        close();
    } catch (const std::exception &error) {
        // Only the failure path ends the busy state. After a success it stays on, so nothing else
        // can be started in a window that is closing.
        setBusy(false);
        setError(failureText(error));
    }
}

// Called by a card with its id. It follows the same pattern as creating: busy on, old error
// cleared, then open and close, or a message in the view.
void ProfilePickerApp::openChosenProfile(const QString &id)
{
    if (m_busy)
        return;
    setBusy(true);
    setError(std::nullopt);
    try {
        m_open(id);
        close();
    } catch (const std::exception &error) {
        setBusy(false);
        // The prefix tells the user which step failed, and the text of the exception gives the
        // reason.
        setError(QStringLiteral("No se pudo abrir el perfil: ") + failureText(error));
    }
}

// The picker stays open here, so the result appears in a snack bar and not in the error labels,
// which belong to creating and opening.
void ProfilePickerApp::backupProfile(const QString &id)
{
    if (m_busy)
        return;
    setBusy(true);
    try {
        const QString path = backupProfileDatabase(id);
        // The path is shown for five seconds to leave time to read it.
        showSnackBar(this, QStringLiteral("Copia guardada en:\n") + path, SnackKind::Success, std::chrono::seconds(5));
    } catch (const std::exception &error) {
        showSnackBar(this, QStringLiteral("Error al crear la copia: ") + failureText(error), SnackKind::Error);
    }
    // Follows both branches, unlike in the opening methods, because the user goes on working in
    // the list after a backup.
    setBusy(false);
}

// Here a failed shortcut is reported, since it is all the user asked for; while creating a profile
// it is passed over.
void ProfilePickerApp::createShortcut(const ProfileEntry &entry)
{
    if (m_busy)
        return;
    setBusy(true);
    try {
        createDesktopShortcut(entry);
        showSnackBar(this, QStringLiteral("Acceso directo \"%1\" creado en el escritorio.").arg(desktopShortcutTitle(entry)),
                     SnackKind::Success);
    } catch (const std::exception &error) {
        showSnackBar(this, failureText(error), SnackKind::Error);
    }
    setBusy(false);
}
