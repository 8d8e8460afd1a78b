#pragma once

#include <QString>

// The font families of a document: the base text, bold text and italic text.
struct FontTheme
{
    QString regular;
    QString bold;
    QString italic;

    bool operator==(const FontTheme &) const = default;
};
