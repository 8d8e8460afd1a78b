#pragma once

#include <QPointer>

#include <chrono>

class QWidget;
class SettingsForm;
class SettingsScreen;

// The settings tab "Inteligencia Artificial y OCR": the AI key text (masked until shown) and
// its connection check.
QWidget *buildAiKeysTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);

// The guide-mode part at the top of "Apariencia"; written at once, not with the form.
QWidget *buildGuideModePart(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);

// The connection check's time limit.
inline constexpr std::chrono::milliseconds kAiKeyCheckLimit{20000};
