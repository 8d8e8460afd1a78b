/*
 * Builds the counter's shared objects on top of one cart and watches the logged-in user to empty
 * it. The process-wide instance is made from the shell's database and user, unless another has
 * been installed.
 */
#include "PosState.h"

#include "pos/promotions/ActivePromotions.h"

#include "app/CurrentUserState.h"
#include "app/ShellState.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<PosState> installedState;

std::optional<qint64> userIdOf(const CurrentUserState &currentUser)
{
    return currentUser.value() ? std::optional(currentUser.value()->id) : std::nullopt;
}

} // namespace

// The promotions refer to the cart and the discount refers to the promotions, so the members must
// stay declared in that order.
PosState::PosState(Database &db, CurrentUserState &currentUser, ActivePromotions &promotions,
                   QObject *parent)
    : QObject(parent),
      m_applied(m_cart, promotions),
      m_discount(m_applied),
      m_clients(db),
      m_userId(userIdOf(currentUser))
{
    connect(&currentUser, &StateHolderBase::changed, this, [this, &currentUser] {
        const std::optional<qint64> userId = userIdOf(currentUser);
        // The signal can come without another user logging in; the same id leaves the cart alone.
        if (userId == m_userId)
            return;
        m_userId = userId;
        m_cart.clearCart();
    });
}

PosState &PosState::instance()
{
    return installedState.installedOr([] {
        ShellState &shell = ShellState::instance();
        return PosState(shell.database(), shell.currentUser(), ActivePromotions::instance());
    });
}

void PosState::setInstance(PosState *state)
{
    installedState.setInstance(state);
}
