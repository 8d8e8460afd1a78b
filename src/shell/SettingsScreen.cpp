/*
 * Shows one of three states in an outer stack: loading, a message, or the main page, whose inner
 * stack holds the tab pages or a database error. Permission changes run refreshTabs, which picks
 * the allowed tabs, fills the form from the business profile and has the pages rebuilt; the
 * arrival of the profile or a change of window layout can lead to a rebuild too. m_form outlives
 * the pages and keeps unsaved values across rebuilds. Saving goes through storeForm, and the steps
 * that follow, such as theme and AI key, run after it has succeeded.
 */
#include "SettingsScreen.h"

#include "SettingsAssist.h"
#include "ShellPages.h"

#include "app/SettingsSaving.h"
#include "app/ShellState.h"
#include "app/WhenReady.h"

#include "ui/FileDialogs.h"
#include "ui/GuideKeys.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/ThemeNameState.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Configuración del Sistema");
const QString kSaved = QStringLiteral("¡Configuración guardada con éxito!");

// Both limits must hold, so 1200 by 500 counts as narrow.
bool wideWindow(QSize size)
{
    return size.width() >= 900 && size.height() >= 550;
}

QWidget *centred(QWidget *inner, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch();
    layout->addWidget(inner, 0, Qt::AlignHCenter);
    layout->addStretch();
    return box;
}

QLabel *centredText(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Error texts end up here, and plain text shows a "<" in them as it is instead of reading it
    // as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The page of a section whose module has not given it one: its title.
QWidget *titlePage(const SettingsTab &tab)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("settingsPage_") + tab.key);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(tab.icon, 28, IconTone::Primary, page));
    auto *title = new QLabel(tab.title, page);
    title->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(title, 1);
    layout->addLayout(header);
    layout->addStretch();
    return page;
}

} // namespace

// The order of the members matters, as later ones take earlier ones as parents. m_message has no
// initialiser: buildMessagePage sets it through its reference parameter while m_messagePage is
// initialised, and since m_message is declared after that member, a default such as nullptr would
// overwrite it.
SettingsScreen::SettingsScreen(ShellState &state, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_states(new QStackedLayout(this)),
      m_loadingPage(centred(new ProgressSpinner(this), this)),
      m_messagePage(buildMessagePage(m_message)),
      m_mainPage(new QWidget(this)),
      m_topBar(new TopBar(kTitle, m_mainPage)),
      m_saveButton(new QPushButton(themedIcon(IconKind::Save, IconTone::OnPrimary),
                                   QStringLiteral("Guardar Cambios"), m_topBar)),
      m_saveIconButton(new QToolButton(m_topBar)),
      m_tabBar(new WrappingTabBar(m_mainPage)),
      m_body(new QStackedLayout),
      m_bodyError(centredText(m_mainPage)),
      m_pages(new QStackedWidget(m_mainPage))
{
    setObjectName(QStringLiteral("settingsScreen"));
    setProperty("page", true);
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);

    m_saveButton->setObjectName(QStringLiteral("settingsSaveButton"));
    m_saveButton->setProperty("variant", QStringLiteral("filled"));
    m_saveButton->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_saveButton->setCursor(Qt::PointingHandCursor);
    m_saveIconButton->setObjectName(QStringLiteral("settingsSaveIconButton"));
    m_saveIconButton->setIcon(themedIcon(IconKind::Save, IconTone::BarIcons));
    m_saveIconButton->setIconSize(QSize(24, 24));
    m_saveIconButton->setToolTip(QStringLiteral("Guardar Cambios"));
    m_saveIconButton->setCursor(Qt::PointingHandCursor);
    const QString saveGuide = QStringLiteral("Cualquier cambio que hagas en Ajustes se aprecia recién cuando guardás acá.");
    for (QWidget *save : {static_cast<QWidget *>(m_saveButton), static_cast<QWidget *>(m_saveIconButton)}) {
        save->setProperty("guideKey", GuideKeys::settingsSave);
        save->setProperty("guideText", saveGuide);
        m_topBar->addActionWidget(save);
    }
    auto *endGap = new QWidget(m_topBar);
    endGap->setFixedWidth(16);
    m_topBar->addActionWidget(endGap);

    m_tabBar->setObjectName(QStringLiteral("settingsTabBar"));
    m_tabBar->setProperty("guideKey", GuideKeys::settingsTabs);
    m_tabBar->setProperty("guideText", QStringLiteral("Ajustes está dividido en pestañas: Negocio, Apariencia, POS, "
                                                      "Usuarios, Fiscal (ARCA), Impresión y más."));
    m_bodyError->setObjectName(QStringLiteral("settingsBodyError"));

    auto *column = new QVBoxLayout(m_mainPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBar);
    column->addWidget(m_tabBar);
    column->addLayout(m_body, 1);
    m_body->addWidget(m_pages);
    m_body->addWidget(m_bodyError);

    m_states->addWidget(m_loadingPage);
    m_states->addWidget(m_messagePage);
    m_states->addWidget(m_mainPage);

    connect(m_saveButton, &QPushButton::clicked, this, &SettingsScreen::saveSettingsAndSyncAiKey);
    connect(m_saveIconButton, &QToolButton::clicked, this, &SettingsScreen::saveSettingsAndSyncAiKey);
    // Tab and page share an index because both are added in the order of m_visible.
    connect(m_tabBar, &WrappingTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(&m_state.permissions(), &StateHolderBase::changed, this, &SettingsScreen::refreshTabs);
    connect(&m_state.businessProfile(), &StateHolderBase::changed, this, &SettingsScreen::refreshBody);

    // The width has to be known first, since updateActions and the page builders read m_wide.
    // refreshTabs is called by hand because the signals above report later changes, not the
    // present state.
    m_wide = wideWindow(windowSizeOf(this));
    loadScreenPreferences();
    refreshTabs();
    if (SettingsAssist *assist = SettingsAssist::instance()) {
        // If refreshTabs found no visible tabs, there is no guide button yet and the list of keys
        // is empty.
        assist->scheduleScreenGuide(this, QStringLiteral("ajustes"), m_guideButton ? m_guideButton->highlightKeys()
                                                                                   : QStringList());
    }
}

SettingsScreen::~SettingsScreen() = default;

QWidget *SettingsScreen::buildMessagePage(QLabel *&message)
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new TopBar(kTitle, page));
    message = centredText(page);
    message->setObjectName(QStringLiteral("settingsMessage"));
    column->addWidget(centred(message, page), 1);
    return page;
}

QStringList SettingsScreen::visibleTabKeys() const
{
    QStringList keys;
    for (const SettingsTab &tab : m_visible)
        keys << tab.key;
    return keys;
}

void SettingsScreen::loadScreenPreferences()
{
    const bool required = requireLoginOnStart();
    SettingsAssist *assist = SettingsAssist::instance();
    const bool guideMode = !assist || assist->isGuideModeEnabled();
    m_form.update([&](SettingsFormValues &v) {
        v.requireLoginOnStart = required;
        v.guideModeEnabled = guideMode;
    });
}

// Decides which state is shown: an error beats a missing value, then come no allowed tab and the
// normal case. The error and loading branches leave m_visible as it was, so a later result with
// the same number of tabs keeps the selected index.
void SettingsScreen::refreshTabs()
{
    const PermissionSet &permissions = m_state.permissions();
    if (permissions.error()) {
        m_message->setText(QStringLiteral("No se pudieron resolver los permisos: ") + *permissions.error());
        m_states->setCurrentWidget(m_messagePage);
        return;
    }
    if (!permissions.value()) {
        m_states->setCurrentWidget(m_loadingPage);
        return;
    }
    QList<SettingsTab> visible;
    for (const SettingsTab &tab : SettingsTabRegistry::instance().tabs()) {
        if (permissions.hasPermission(tab.permission))
            visible << tab;
    }
    if (visible.isEmpty()) {
        // An empty list makes resizeEvent and refreshBody leave the pages alone, and the next
        // non-empty one starts at the first tab.
        m_visible.clear();
        m_message->setText(QStringLiteral("Tu rol no tiene permisos para ver la configuración."));
        m_states->setCurrentWidget(m_messagePage);
        return;
    }
    // Just the count is compared: with five tabs before and after, index 3 stays selected, while
    // going from five to four returns to index 0.
    const bool sameCount = visible.size() == m_visible.size();
    const int current = sameCount ? m_tabBar->currentIndex() : 0;
    m_visible = visible;
    // Clearing and refilling the bar would otherwise send currentChanged and switch the old pages;
    // rebuildPages sets the index itself at the end.
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->clear();
    for (const SettingsTab &tab : m_visible)
        m_tabBar->addTab(themedIcon(tab.icon, IconTone::BarIcons),
                         QString(tab.title).replace(u'&', QStringLiteral("&&")));
    m_tabBar->setCurrentIndex(current);
    updateActions();
    m_states->setCurrentWidget(m_mainPage);
    if (ensureFilled())
        rebuildPages();
}

void SettingsScreen::updateActions()
{
    const bool canSave = m_state.permissions().hasPermission(QStringLiteral("settings.manage"));
    m_saveButton->setVisible(canSave && m_wide);
    m_saveIconButton->setVisible(canSave && !m_wide);
    QStringList keys{GuideKeys::settingsTabs};
    if (canSave)
        keys << GuideKeys::settingsSave;
    // The keys are handed over on construction, so a different set needs a new button; deleting
    // the null pointer of the first call does nothing.
    if (!m_guideButton || m_guideButton->highlightKeys() != keys) {
        delete m_guideButton;
        m_guideButton = new ScreenGuideButton(keys, m_topBar);
        static_cast<QHBoxLayout *>(m_topBar->layout())->insertWidget(1, m_guideButton);
    }
}

// Returns whether the pages may be shown. A database error counts while the form has not been
// filled; after that it is passed over and the pages stay, with the user's edits.
bool SettingsScreen::ensureFilled()
{
    try {
        if (m_form.fill(m_state.businessProfile().value())) {
            fetchAiKeyOnce();
            // Waits for the next turn of the event loop, so the theme changes after the pages of
            // this call are built.
            QTimer::singleShot(0, this, &SettingsScreen::applyFormTheme);
        }
    } catch (const DatabaseError &e) {
        if (!m_form.isFilled()) {
            m_bodyError->setText(QStringLiteral("Error: ") + e.message());
            m_body->setCurrentWidget(m_bodyError);
            return false;
        }
    }
    return true;
}

// Serves the case where the tabs were known before the profile could be read. Without tabs it does
// nothing, as refreshTabs fills the form itself once they are there.
void SettingsScreen::refreshBody()
{
    // Later deliveries of the record leave the form as the user left it.
    if (!m_form.isFilled() && !m_visible.isEmpty() && ensureFilled())
        rebuildPages();
}

void SettingsScreen::rebuildPages()
{
    while (m_pages->count() > 0) {
        QWidget *old = m_pages->widget(0);
        m_pages->removeWidget(old);
        // Not deleted at once, because a signal from a widget on that page may have led here and
        // still be running.
        old->deleteLater();
    }
    for (const SettingsTab &tab : m_visible) {
        QWidget *page = tab.build ? tab.build(m_form, m_wide, QPointer<SettingsScreen>(this)) : titlePage(tab);
        m_pages->addWidget(page);
    }
    m_pages->setCurrentIndex(m_tabBar->currentIndex());
    m_body->setCurrentWidget(m_pages);
}

void SettingsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window counts here, not the size of this widget. Growing from 1000 by 600 to 1100 by 700
    // changes nothing; shrinking to 880 by 600 rebuilds the pages.
    const bool wide = wideWindow(windowSizeOf(this));
    if (wide == m_wide)
        return;
    m_wide = wide;
    if (m_visible.isEmpty())
        return;
    updateActions();
    if (m_form.isFilled())
        rebuildPages();
}

void SettingsScreen::applyFormTheme()
{
    ThemeNameState::instance().set(m_form.values().appTheme);
}

void SettingsScreen::fetchAiKeyOnce()
{
    SettingsAssist *assist = SettingsAssist::instance();
    if (!assist || !m_form.values().geminiApiKey.isEmpty() || m_form.values().aiKeyFetchStarted)
        return;
    // Set before the request goes out, so a second call while it runs stops above; it is not reset
    // here, so a failed look-up is not tried again.
    m_form.update([](SettingsFormValues &v) { v.aiKeyFetchStarted = true; });
    whenReady(this, assist->fetchChatConfigKey(), [this](const std::optional<QString> &key) {
        // The user may have typed a key while the request ran, and that one wins.
        if (!key || key->isEmpty() || !m_form.values().geminiApiKey.isEmpty())
            return;
        m_form.update([&](SettingsFormValues &v) { v.geminiApiKey = *key; });
    });
}

bool SettingsScreen::storeForm()
{
    const Outcome saved = saveSettingsForm(m_state, m_form);
    if (!saved.succeeded)
        showSnackBar(this, saved.message, SnackKind::Error);
    return saved.succeeded;
}

void SettingsScreen::saveSettingsAndSyncAiKey()
{
    // Read before storing, because the record may hold the new key afterwards. No record or no key
    // counts as empty; "abc" against " abc " is no change, while clearing the field is one and
    // gets pushed.
    QString before;
    if (const std::optional<BusinessProfile> &held = m_state.businessProfile().held())
        before = held->geminiApiKey.value_or(QString()).trimmed();
    if (!storeForm())
        return;
    ThemeNameState::instance().set(m_form.values().appTheme);
    SettingsAssist *assist = SettingsAssist::instance();
    if (!assist || m_form.values().geminiApiKey.trimmed() == before) {
        showSnackBar(this, kSaved, SnackKind::Success);
        return;
    }
    // The settings are stored by now, so a failed push gives a warning and not an error. The
    // unlinked case is told apart by the text of the message, which must keep matching.
    whenReady(this, assist->pushGeminiKeyToStore(), [this](const GeminiKeyPushResult &pushed) {
        if (pushed.ok)
            showSnackBar(this, kSaved, SnackKind::Success);
        else if (pushed.message.contains(QStringLiteral("No hay un sitio vinculado")))
            showSnackBar(this,
                         QStringLiteral("Configuración guardada, pero no hay una tienda web vinculada a tu licencia "
                                        "todavía. Creala desde Mi Tienda; la clave de IA se sincronizará sola en el "
                                        "próximo inicio."),
                         SnackKind::Warning);
        else
            showSnackBar(this,
                         QStringLiteral("Configuración guardada, pero la clave de IA no se pudo sincronizar con la "
                                        "web: ") + pushed.message,
                         SnackKind::Warning);
    });
}

// Stores the whole form, so unsaved edits of other tabs go with it, but leaves out the theme and
// the AI key push. Without a certificate path the earlier one stays.
void SettingsScreen::linkArcaCertificates(const QString &privateKeyPath, const std::optional<QString> &certificatePath)
{
    m_form.update([&](SettingsFormValues &v) {
        v.privateKeyPath = privateKeyPath;
        if (certificatePath)
            v.certificatePath = *certificatePath;
    });
    if (storeForm())
        showSnackBar(this, QStringLiteral("¡Certificados vinculados y guardados!"), SnackKind::Success);
}

void SettingsScreen::saveAndCheckBilling(const std::function<void(const BusinessProfile &)> &openCheck)
{
    if (!storeForm())
        return;
    try {
        openCheck(m_state.businessProfile().value());
    } catch (const DatabaseError &e) {
        showSnackBar(this, QStringLiteral("Error: ") + e.message(), SnackKind::Error);
    }
}

void SettingsScreen::setRequireLoginOnStart(bool required)
{
    const Outcome stored = ::setRequireLoginOnStart(m_state, required);
    if (!stored.succeeded) {
        showSnackBar(this, stored.message, SnackKind::Error);
        m_form.update([](SettingsFormValues &) {}); // the switch shows the kept value again
        return;
    }
    m_form.update([&](SettingsFormValues &v) { v.requireLoginOnStart = required; });
}

// field names the form member to set. Cancelling keeps the earlier path, and a chosen one sits in
// the form until the next save.
void SettingsScreen::pickPath(const QString &title, const QString &filter,
                              std::optional<QString> SettingsFormValues::*field)
{
    const std::optional<QString> path = FileDialogs::instance().openFile(this, title, QString(), filter);
    if (!path)
        return;
    m_form.update([&](SettingsFormValues &v) { v.*field = *path; });
}

void SettingsScreen::pickLogoFile()
{
    pickPath(QStringLiteral("Elegí el logo"), QStringLiteral("Imágenes (*.jpg *.png *.jpeg)"),
             &SettingsFormValues::logoPath);
}

void SettingsScreen::pickPrivateKeyFile()
{
    pickPath(QStringLiteral("Elegí la clave privada"), QStringLiteral("Claves privadas (*.key *.pem *.txt)"),
             &SettingsFormValues::privateKeyPath);
}

void SettingsScreen::pickCertificateFile()
{
    pickPath(QStringLiteral("Elegí el certificado"), QStringLiteral("Certificados (*.crt *.cert *.pem)"),
             &SettingsFormValues::certificatePath);
}

void registerSettingsPage()
{
    // The screen keeps a reference to context.state, so the shell state must outlive it.
    ShellPageRegistry::instance().add({SettingsModule, QStringLiteral("Ajustes"), IconKind::Settings,
                                       QStringLiteral("settings.view"),
                                       [](const ShellPageContext &context, QWidget *parent) {
                                           return new SettingsScreen(context.state, parent);
                                       }});
}
