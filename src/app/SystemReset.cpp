/*
 * Wipes the stored data of a profile once both the login and the administrator check have passed.
 * One write transaction covers all the deletions, and only after it returns do the logout and the
 * invalidation of the shell's cached values follow. A failure before that point returns a refusal
 * and leaves session and caches alone.
 */
#include "SystemReset.h"

#include "DefaultRoles.h"
#include "Session.h"
#include "ShellState.h"

#include "data/CollectionRegistry.h"
#include "data/storage/Database.h"
#include "data/storage/TableSchema.h"

void clearAllCollections(WriteTxn &txn)
{
    Database &db = txn.database();
    db.requireWrite(txn);
    for (const CollectionEntry &entry : collectionRegistry()) {
        // Entries without a schema are skipped, as they name no table to empty.
        if (entry.schema)
            db.exec(QStringLiteral("DELETE FROM ") + TableSchema::quoted(entry.schema()->table()));
    }
}

Outcome resetFromLogin(ShellState &state, const QString &email, const QString &password)
{
    try {
        const LoginResult login = state.users().loginWithEmail(email.trimmed(), password);
        if (!login.message.isEmpty())
            return {false, login.message};
        // Wrong credentials and a valid login without the administrator role get the same text.
        if (!login.user || !isAdmin(*login.user))
            return {false, QStringLiteral("Credenciales incorrectas o usuario sin permisos de Administrador.")};
        state.database().write([](WriteTxn &txn) { clearAllCollections(txn); });
    } catch (const DatabaseError &e) {
        return {false, QStringLiteral("Error: ") + e.message()};
    }
    logout(state);
    state.hasUsers().invalidate();
    state.allUsers().invalidate();
    state.roleList().invalidate();
    state.businessProfile().invalidate();
    return {true, QStringLiteral("Sistema reiniciado. Abriendo Asistente de Configuración...")};
}
