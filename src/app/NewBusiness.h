#pragma once

#include "data/BusinessProfile.h"

#include <QString>

// What a business that has set nothing yet is called and how it pays VAT: the settings record
// created when none is stored or by a factory reset, the setup wizard's first name and the
// main window's menu start from these.
QString newBusinessName();
QString newBusinessVatCondition();
// The setup wizard's first business name: the name typed in the profile picker for the open
// profile, else newBusinessName().
QString newBusinessNameOfProfile();
// A new settings record with that name and VAT condition on top of the record's own defaults.
BusinessProfile newBusinessProfile();
