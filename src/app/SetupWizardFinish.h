#pragma once

#include "data/User.h"

#include <QString>

#include <optional>

class ShellState;

// What the setup wizard's two steps collected, as typed.
struct SetupWizardInput
{
    QString businessName;
    QString taxId;
    QString currency;
    QString vatCondition; // empty while none is chosen
    QString adminName;
    QString adminEmail;
    QString password;
    QString pin;
};

// The refusal of the finish's checks (the message and whether it belongs to the business
// step), or nothing when the input may be stored.
struct SetupWizardRefusal
{
    QString message;
    bool onBusinessStep = false;
};
std::optional<SetupWizardRefusal> checkSetupWizardInput(const SetupWizardInput &input);
// The refusal of the business step's own checks (its name and its VAT condition).
std::optional<SetupWizardRefusal> checkSetupBusinessStep(const SetupWizardInput &input);

// Stores the settings record and the first administrator in one write transaction and logs
// the administrator in; a settings record already stored is replaced. Refuses (DatabaseError,
// nothing stored) when a user exists, so a profile that has users is never set up over.
User finishSetup(ShellState &state, const SetupWizardInput &input);
