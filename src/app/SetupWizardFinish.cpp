/*
 * Checks what the setup wizard collected and turns it into the settings record and the first
 * administrator. The business step can be checked alone, and the full check runs it again before
 * the administrator's fields. finishSetup does not call these checks, so its caller runs them
 * first.
 */
#include "SetupWizardFinish.h"

#include "DefaultRoles.h"
#include "PinLength.h"
#include "SecretHashing.h"
#include "SettingsForm.h"
#include "Session.h"
#include "ShellState.h"

#include "data/BusinessProfileQueries.h"
#include "data/UserQueries.h"

#include <optional>

std::optional<SetupWizardRefusal> checkSetupBusinessStep(const SetupWizardInput &input)
{
    if (input.businessName.trimmed().isEmpty())
        return SetupWizardRefusal{QStringLiteral("Ingresá el nombre de tu negocio."), true};
    if (!settingsVatConditions().contains(input.vatCondition))
        return SetupWizardRefusal{QStringLiteral("Elegí la condición frente al IVA de tu negocio."),
                                  true};
    return std::nullopt;
}

std::optional<SetupWizardRefusal> checkSetupWizardInput(const SetupWizardInput &input)
{
    if (std::optional<SetupWizardRefusal> refusal = checkSetupBusinessStep(input)) {
        // The business step's messages end in a full stop, which is cut before the suffix:
        // "Ingresá el nombre de tu negocio." becomes "Ingresá el nombre de tu negocio en el paso 1
        // (Negocio)." A new message there must also end in one mark.
        refusal->message.chop(1);
        refusal->message += QStringLiteral(" en el paso 1 (Negocio).");
        return refusal;
    }
    // The password is tested and hashed as typed, while the PIN is trimmed both here and before
    // hashing, so blanks around it do not count towards its length.
    if (input.adminName.trimmed().isEmpty() || input.adminEmail.trimmed().isEmpty() || input.password.isEmpty()
        || input.pin.trimmed().isEmpty())
        return SetupWizardRefusal{QStringLiteral("Completá todos los datos del Administrador."),
                                  false};
    if (input.pin.trimmed().size() < kMinPinLength)
        return SetupWizardRefusal{
            QStringLiteral("El PIN de caja debe tener al menos %1 dígitos.").arg(kMinPinLength),
            false};
    return std::nullopt;
}

User finishSetup(ShellState &state, const SetupWizardInput &input)
{
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = input.businessName.trimmed();
    const QString taxId = input.taxId.trimmed();
    // A blank tax id is stored as no value, not as empty text.
    profile.taxId = taxId.isEmpty() ? std::nullopt : std::optional<QString>(taxId);
    const QString currency = input.currency.trimmed();
    profile.currencySymbol = currency.isEmpty() ? QStringLiteral("$") : currency;
    profile.vatCondition = input.vatCondition;
    profile.appTheme = QStringLiteral("Claro");

    User admin = initUser();
    admin.name = input.adminName.trimmed();
    admin.email = input.adminEmail.trimmed();
    admin.password = hashSecret(input.password);
    admin.pinCode = hashSecret(input.pin.trimmed());
    admin.role = kAdminRoleCode;
    admin.companyId = companyIdValue();

    Database &db = state.database();
    try {
        db.write([&](WriteTxn &txn) {
            const Collection<BusinessProfile> settings = businessProfileCollection(db);
            const Collection<User> users = userCollection(db);
            // Throwing here comes before both puts, so a profile that has users keeps its settings
            // record.
            if (users.count() > 0)
                throw DatabaseError(QStringLiteral("este perfil ya tiene usuarios."));
            // A settings record without any user (left by an earlier attempt) is replaced.
            settings.put(txn, profile);
            users.put(txn, admin);
        });
    } catch (const AfterCommitError &) {
        // The business and its administrator are stored; only clearing an old secret failed.
    }
    // These holders may still keep answers from before the setup, such as hasUsers being false, so
    // they are dropped before the login. Any error other than AfterCommitError leaves the function
    // earlier, with nobody logged in.
    state.hasUsers().invalidate();
    state.allUsers().invalidate();
    state.businessProfile().invalidate();
    loginAs(state, admin);
    return admin;
}
