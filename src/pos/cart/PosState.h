#pragma once

#include "AllClients.h"
#include "CartState.h"
#include "PosHooks.h"
#include "pos/promotions/AppliedPromotions.h"

#include <QObject>

#include <optional>

class ActivePromotions;
class CurrentUserState;
class Database;

// The point of sale's shared state for one open profile: the cart and its promotions, the
// stored clients and the hooks other modules install. The cart is emptied whenever the
// logged-in user changes, so the next user never inherits another's cart or typed prices.
class PosState final : public QObject
{
    Q_OBJECT

public:
    PosState(Database &db, CurrentUserState &currentUser, ActivePromotions &promotions,
             QObject *parent = nullptr);

    CartState &cart() { return m_cart; }
    AppliedPromotions &appliedPromotions() { return m_applied; }
    PromotionDiscount &promotionDiscount() { return m_discount; }
    AllClients &allClients() { return m_clients; }
    PosHooks &hooks() { return m_hooks; }

    // The installed state, else the process's own over ShellState::instance() and
    // ActivePromotions::instance(), made on first use; throws DatabaseError while the
    // profile's database is not open.
    static PosState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(PosState *state);

private:
    CartState m_cart;
    AppliedPromotions m_applied;
    PromotionDiscount m_discount;
    AllClients m_clients;
    PosHooks m_hooks;
    std::optional<qint64> m_userId;
};
