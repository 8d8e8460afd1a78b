#pragma once

#include <QDate>

#include <optional>

class QWidget;

// A calendar limited to first…last that opens on current; the picked day, or none when
// cancelled.
std::optional<QDate> pickDate(QWidget *parent, QDate first, QDate last, QDate current);
