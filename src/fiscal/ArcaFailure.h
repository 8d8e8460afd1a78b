#pragma once

#include "data/MessageError.h"

// A failed ARCA operation. The message is a Spanish text ready to show.
class ArcaFailure : public MessageError
{
public:
    using MessageError::MessageError;
};

// A request that got no HTTP answer at all (no connection, connection lost, time-out).
class ArcaNoAnswer : public ArcaFailure
{
public:
    using ArcaFailure::ArcaFailure;
};
