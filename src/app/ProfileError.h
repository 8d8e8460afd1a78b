#pragma once

#include "data/MessageError.h"

// A refused or failed operation on the business profiles.
class ProfileError : public MessageError
{
public:
    using MessageError::MessageError;
};
