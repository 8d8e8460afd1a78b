#pragma once

// A cash-register PIN has between these many digits: PIN fields take at most the maximum, and
// every place that sets a PIN refuses fewer than the minimum.
inline constexpr int kMinPinLength = 4;
inline constexpr int kMaxPinLength = 6;
