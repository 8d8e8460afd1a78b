#pragma once

#include "printing/layout/FontTheme.h"

#include <QStringList>

// The fonts of the printed documents: Roboto Regular, Bold and Italic, loaded once from the
// first folder that holds all three; DejaVu Sans when any of them cannot be loaded.
class ReceiptFonts
{
public:
    static const FontTheme &theme();
    // Replaces the folders searched for the Roboto files and forgets the loaded theme.
    static void setFolders(const QStringList &folders);
    static QStringList defaultFolders();

private:
    static FontTheme load(const QStringList &folders);
    static FontTheme fallbackTheme();
};
