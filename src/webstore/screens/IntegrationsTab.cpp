/*
 * Builds the WooCommerce settings page and runs its two buttons, the connection test and the
 * product import. The fields and the switch are bound to the shared settings form, so both actions
 * read what is typed at the moment of the click, trimmed by typedShop(). The test sends the typed
 * values and stores nothing. The import works from the stored record, so storeTypedShop() must
 * write the typed values before the request starts. Both are coroutines that hold the screen in a
 * QPointer and check it after waiting, since the user can close the settings meanwhile.
 */
#include "IntegrationsTab.h"

#include "webstore/woo/WooCommerceService.h"
#include "webstore/woo/WooConnection.h"
#include "webstore/woo/WooShopValues.h"

#include "app/SettingsStore.h"
#include "app/ShellState.h"
#include "shell/SettingsPageKit.h"
#include "shell/SettingsScreen.h"
#include "shell/SettingsTabRegistry.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ToggleSwitch.h"
#include "ui/WrappingButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroTask>

namespace {

// The import's final messages, which carry the service's own text, stay six seconds; the others
// stay four.
constexpr std::chrono::seconds kShort(4);
constexpr std::chrono::seconds kLong(6);

// The member pointer says which string of the form the field edits, so one helper serves address,
// key and secret. The line edit is returned for further set-up, as the secret needs.
QLineEdit *shopField(QVBoxLayout *column, QWidget *parent, SettingsForm &form, const QString &label,
                     const QString &objectName, IconKind icon, QString SettingsFormValues::*member)
{
    const LabelledField made = makeLabelledField(label, objectName, parent);
    made.edit->addAction(themedIcon(icon, IconTone::Muted), QLineEdit::LeadingPosition);
    bindText(made.edit, form, member);
    column->addWidget(made.box);
    column->addSpacing(6);
    return made.edit;
}

// A copy of the three shop values, taken at the click: typing on during a request does not change
// what is being tested.
struct TypedShop
{
    QString url;
    QString key;
    QString secret;

    bool complete() const { return !url.isEmpty() && !key.isEmpty() && !secret.isEmpty(); }
};

// Trimming makes a field of blanks count as empty in complete(), and " ck_1 " become "ck_1".
TypedShop typedShop(const SettingsForm &form)
{
    const SettingsFormValues &v = form.values();
    return {v.wooStoreUrl.trimmed(), v.wooConsumerKey.trimmed(), v.wooConsumerSecret.trimmed()};
}

// The arguments are taken by value because they must live in the coroutine after the click handler
// has returned. An incomplete shop or a refused address ends it before any request is sent.
QCoro::Task<> testConnection(QPointer<SettingsScreen> screen, TypedShop typed)
{
    if (!typed.complete()) {
        showSnackBar(screen,
                     QStringLiteral("Por favor, completá la URL, la Key y el Secret primero."),
                     SnackKind::Info, kShort);
        co_return;
    }
    if (const std::optional<QString> refusal = wooUrlRefusal(typed.url)) {
        showSnackBar(screen, *refusal, SnackKind::Error, kShort);
        co_return;
    }
    showSnackBar(screen, QStringLiteral("Probando conexión con WooCommerce..."), SnackKind::Info, kShort);
    const bool accepted =
        co_await WooCommerceService::instance().testWooConnection(typed.url, typed.key, typed.secret);
    if (!screen)
        co_return;
    if (accepted)
        showSnackBar(screen, QStringLiteral("¡Conexión exitosa con WooCommerce!"), SnackKind::Success, kShort);
    else
        showSnackBar(
            screen,
            QStringLiteral("Error al conectar. Verificá la URL y las credenciales REST API."),
            SnackKind::Error, kShort);
}

// The typed shop fields and switch into the stored record when they differ; a failure here
// does not stop the import.
void storeTypedShop(SettingsScreen &screen, const TypedShop &typed, bool enabled)
{
    try {
        ShellState &state = screen.state();
        BusinessProfile record = state.settings().loadOrCreateSettings();
        // An empty field is stored as no value. Comparing in the same form matters: an unset
        // address and an empty field are then equal, whereas an optional holding an empty string
        // would differ and cause a needless save.
        const auto absentWhenEmpty = [](const QString &text) {
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        };
        const std::optional<QString> url = absentWhenEmpty(typed.url);
        const std::optional<QString> key = absentWhenEmpty(typed.key);
        const std::optional<QString> secret = absentWhenEmpty(typed.secret);
        if (record.wooStoreUrl == url && record.wooConsumerKey == key && record.wooConsumerSecret == secret
            && record.wooEnableSync == enabled)
            return;
        record.wooStoreUrl = url;
        record.wooConsumerKey = key;
        record.wooConsumerSecret = secret;
        record.wooEnableSync = enabled;
        state.settings().saveSettings(record);
        // Invalidated only after the save: done earlier, a reader in between could take up the old
        // record again.
        state.businessProfile().invalidate();
    } catch (const std::exception &) {
        // The stored record stays as it was; the import reads it.
    }
}

QCoro::Task<> importProducts(QPointer<SettingsScreen> screen)
{
    SettingsForm &form = screen->form();
    // The switch is read from the form, not from the stored record: turning it on is enough here,
    // as storeTypedShop() saves it along with the shop fields.
    if (!form.values().wooEnableSync) {
        showSnackBar(screen,
                     QStringLiteral("Primero activá la sincronización y guardá los cambios."),
                     SnackKind::Warning, kShort);
        co_return;
    }
    const TypedShop typed = typedShop(form);
    if (!typed.complete()) {
        showSnackBar(screen, QStringLiteral("Completá la URL, el Consumer Key y el Consumer Secret primero."),
                     SnackKind::Warning, kShort);
        co_return;
    }
    // The import call takes no shop values, so they have to be in the record by now. The switch is
    // passed as true because the method has already returned when it is off.
    storeTypedShop(*screen, typed, true);
    showSnackBar(screen, QStringLiteral("Importando productos desde WooCommerce... Esto puede demorar unos segundos."),
                 SnackKind::Info, kShort);
    WooResult result;
    try {
        result = co_await WooCommerceService::instance().importFromWooCommerce();
    } catch (const std::exception &error) {
        // The wait may have ended after the screen was closed; the error is then dropped.
        if (screen)
            showSnackBar(screen, QStringLiteral("Error al importar productos: ") + QString::fromUtf8(error.what()),
                         SnackKind::Error, kShort);
        co_return;
    }
    if (!screen)
        co_return;
    if (result.ok)
        showSnackBar(screen, QStringLiteral("¡Importación completada! ") + result.message, SnackKind::Success, kLong);
    else
        showSnackBar(screen, QStringLiteral("No se importaron productos: ") + result.message, SnackKind::Warning, kLong);
}

} // namespace

QWidget *buildIntegrationsTab(SettingsForm &form, bool, QPointer<SettingsScreen> screen)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_integraciones"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    column->addWidget(settingsTitle(QStringLiteral("Sincronización con WooCommerce"), content));
    column->addWidget(
        settingsMutedText(QStringLiteral("Configurá las credenciales de tu tienda WooCommerce para "
                                         "sincronizar productos, stock y ventas."),
                          content));
    column->addSpacing(8);
    ToggleSwitch *toggle =
        addSwitchRow(column, QStringLiteral("Habilitar Sincronización"),
                     QStringLiteral("Sube productos nuevos y mantiene el stock local y web actualizado"),
                     QStringLiteral("wooEnableSync"), content);
    bindSwitch(toggle, form, &SettingsFormValues::wooEnableSync);
    column->addSpacing(8);
    shopField(column, content, form,
              QStringLiteral("URL de la Tienda (Ej: ") + wooExampleStoreUrl() + QLatin1Char(')'),
              QStringLiteral("wooStoreUrl"), IconKind::Globe, &SettingsFormValues::wooStoreUrl);
    shopField(column, content, form, QStringLiteral("Consumer Key (ck_...)"), QStringLiteral("wooConsumerKey"),
              IconKind::Lock, &SettingsFormValues::wooConsumerKey);
    QLineEdit *secret = shopField(column, content, form, QStringLiteral("Consumer Secret (cs_...)"),
                                  QStringLiteral("wooConsumerSecret"), IconKind::Shield,
                                  &SettingsFormValues::wooConsumerSecret);
    // Only the display is masked; the text bound to the form is the real secret.
    secret->setEchoMode(QLineEdit::Password);
    column->addSpacing(8);

    auto *test = new QPushButton(themedIcon(IconKind::Sync, IconTone::Primary), QStringLiteral("Probar Conexión"),
                                 content);
    test->setObjectName(QStringLiteral("wooTestConnection"));
    test->setProperty("variant", QStringLiteral("outlined"));
    // With content as the context object the connection ends with the page. The form is read at
    // the click, so unsaved values can be tested.
    QObject::connect(test, &QPushButton::clicked, content,
                     [screen, &form] { static_cast<void>(testConnection(screen, typedShop(form))); });
    column->addWidget(test, 0, Qt::AlignLeft);
    column->addSpacing(10);

    auto *import = new WrappingButton(QStringLiteral("Importar Productos de WooCommerce"), content);
    import->setObjectName(QStringLiteral("wooImportProducts"));
    import->setStyleSheet(QStringLiteral("QPushButton { background: #FB8C00; color: white; border-radius: 8px; "
                                         "padding: 10px 16px; font-weight: 600; }"));
    QObject::connect(import, &QPushButton::clicked, content, [screen] {
        // importProducts() dereferences the screen at once to reach its form, hence the check
        // before the call.
        if (screen)
            static_cast<void>(importProducts(screen));
    });
    column->addWidget(import);
    column->addStretch(1);
    return page.page;
}

void registerIntegrationsTab()
{
    SettingsTabRegistry::instance().setBuilder(SettingsTabKey::integrations, buildIntegrationsTab);
}
