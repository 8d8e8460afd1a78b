#pragma once

#include <QList>

// The dark and light modules of a barcode symbol, row by row (a linear code has one row).
struct ModuleMatrix
{
    int rows = 0;
    int columns = 0;
    QList<bool> dark; // rows * columns, row-major

    bool isDark(int row, int column) const { return dark[row * columns + column]; }
};
