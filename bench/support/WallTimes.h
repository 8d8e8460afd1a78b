#pragma once

#include <QList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

// Wall time of work, in milliseconds.
inline double milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One line of a measure's runs: their median and their maximum.
inline void summary(const char *what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-56s median %8.2f ms   max %8.2f ms   (%lld runs)\n", what, times.at(times.size() / 2),
                times.last(), qlonglong(times.size()));
}
