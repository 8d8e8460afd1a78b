#pragma once

#include "SettingsTabRegistry.h"

#include "app/SettingsForm.h"
#include "ui/WrappingTabBar.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QStackedLayout;
class QStackedWidget;
class QToolButton;
class ScreenGuideButton;
class ShellState;
class TopBar;

// "Configuración del Sistema": the tabs of the settings registry that the user's keys show,
// over one settings form, with "Guardar Cambios" for those who hold "settings.manage". The
// tabs follow permission changes; the layout is wide from 900 by 550.
class SettingsScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsScreen(ShellState &state, QWidget *parent = nullptr);
    ~SettingsScreen() override;

    ShellState &state() const { return m_state; }
    SettingsForm &form() { return m_form; }
    bool isWide() const { return m_wide; }
    WrappingTabBar *tabBar() const { return m_tabBar; }
    // The keys of the visible tabs, in order.
    QStringList visibleTabKeys() const;

    // "Guardar Cambios": stores the form, applies its theme and passes a changed AI key on.
    void saveSettingsAndSyncAiKey();
    // The completion of the certificate wizard: takes the paths and stores the form.
    void linkArcaCertificates(const QString &privateKeyPath, const std::optional<QString> &certificatePath);
    // Stores the form, then hands the stored record to the billing check while the screen is open.
    void saveAndCheckBilling(const std::function<void(const BusinessProfile &)> &openCheck);
    // The "Seguridad" switch, stored at once.
    void setRequireLoginOnStart(bool required);
    void pickLogoFile();
    void pickPrivateKeyFile();
    void pickCertificateFile();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildMessagePage(QLabel *&message);
    void loadScreenPreferences();
    void refreshTabs();
    bool ensureFilled();
    void refreshBody();
    void rebuildPages();
    void updateActions();
    void applyFormTheme();
    void fetchAiKeyOnce();
    bool storeForm();
    void pickPath(const QString &title, const QString &filter, std::optional<QString> SettingsFormValues::*field);

    ShellState &m_state;
    SettingsForm m_form;
    QStackedLayout *m_states;
    QWidget *m_loadingPage;
    QWidget *m_messagePage;
    QLabel *m_message;
    QWidget *m_mainPage;
    TopBar *m_topBar;
    ScreenGuideButton *m_guideButton = nullptr;
    QPushButton *m_saveButton;
    QToolButton *m_saveIconButton;
    WrappingTabBar *m_tabBar;
    QStackedLayout *m_body;
    QLabel *m_bodyError;
    QStackedWidget *m_pages;
    QList<SettingsTab> m_visible;
    bool m_wide = false;
};

// Registers the screen as the main shell's "Ajustes" page, opened by "settings.view".
void registerSettingsPage();
