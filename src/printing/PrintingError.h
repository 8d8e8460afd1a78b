#pragma once

#include "data/MessageError.h"

// A document that could not be made, printed or saved.
class PrintingError : public MessageError
{
public:
    using MessageError::MessageError;
};
