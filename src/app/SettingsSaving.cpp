/*
 * Writes the settings screen's values and the login choice, turning a missing permission or a
 * DatabaseError into a failed Outcome to show. The form goes into the settings record through
 * SettingsStore, while the login choice goes to PreferenceStore under a key made by profileKey.
 * Both writers check the permission before they touch storage.
 */
#include "SettingsSaving.h"

#include "SettingsForm.h"
#include "ShellState.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

namespace {

QString requireLoginKey()
{
    return profileKey(QStringLiteral("require_login_on_start"));
}

Outcome saveFailure(const QString &error)
{
    return Outcome::failure(QStringLiteral("No se pudo guardar la configuración: ") + error);
}

} // namespace

Outcome saveSettingsForm(ShellState &state, const SettingsForm &form)
{
    if (!state.permissions().hasPermission(QStringLiteral("settings.manage")))
        return saveFailure(QStringLiteral("tu usuario no tiene permiso para modificar la configuración."));
    try {
        SettingsStore &store = state.settings();
        store.saveSettings(form.collect(store.loadOrCreateSettings()));
    } catch (const DatabaseError &e) {
        return saveFailure(e.message());
    }
    // Reached only once the record is stored; the holder would otherwise keep serving the value it
    // computed before the save.
    state.businessProfile().invalidate();
    return Outcome::success();
}

bool requireLoginOnStart()
{
    try {
        return PreferenceStore::instance().boolValue(requireLoginKey()).value_or(true);
    } catch (const DatabaseError &) {
        // A failed read counts as yes, so a storage error leads to the login instead of skipping
        // it.
        return true;
    }
}

Outcome setRequireLoginOnStart(ShellState &state, bool required)
{
    if (!state.permissions().hasPermission(QStringLiteral("users.manage")))
        return Outcome::failure(QStringLiteral("No tenés permiso para administrar usuarios."));
    try {
        PreferenceStore::instance().setBool(requireLoginKey(), required);
    } catch (const DatabaseError &e) {
        return saveFailure(e.message());
    }
    return Outcome::success();
}
