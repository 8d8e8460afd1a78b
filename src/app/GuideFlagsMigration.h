#pragma once

// Once per profile: the onboarding flags of older versions become the flags of the guided
// tours of the dashboard and the point of sale.
void migrateGuideFlags();
