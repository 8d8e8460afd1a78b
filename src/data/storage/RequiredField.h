#pragma once

#include "RecordDescription.h"

#include <cmath>

// A required property that a new record starts without: storing the record while the
// property still holds its "not set" value (NaN, the epoch, an empty text) fails, so the
// write transaction keeps nothing.
inline bool isUnsetValue(double value)
{
    return std::isnan(value);
}

inline bool isUnsetValue(qint64 value)
{
    return value == kAbsentInteger;
}

inline bool isUnsetValue(DateTime value)
{
    return value == DateTime();
}

inline bool isUnsetValue(const QString &value)
{
    return value.isEmpty();
}

template<typename R, typename T>
FieldDescription<R> requiredField(const char *name, T R::*member)
{
    FieldDescription<R> f = field(name, member);
    f.bind = [member, bind = f.bind, property = f.name](Statement &s, int i, const R &r) {
        if (isUnsetValue(r.*member))
            throw DatabaseError(QStringLiteral("No se puede guardar el registro: falta el dato "
                                               "obligatorio «%1».").arg(property));
        bind(s, i, r);
    };
    return f;
}
