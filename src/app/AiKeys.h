#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The AI key setting holds one or several keys of several model services, one entry per line
// (or separated by "," or ";"), "#" lines being comments. An entry may carry its provider
// ("gemini: …", "groq: …") and a note after "|". These rules pick the Gemini keys out of it.

// The Gemini keys of the setting in the order written: entries labelled "gemini" or "google"
// and unlabelled keys, skipping keys of Groq, OpenAI and OpenRouter by their prefixes.
QStringList parseAiKeys(const std::optional<QString> &setting);

// The first of parseAiKeys, none when the setting holds no Gemini key.
std::optional<QString> firstGeminiKey(const std::optional<QString> &setting);

// The setting with its first Gemini entry replaced by `key` (trimmed), or removed when `key`
// is empty; without a Gemini entry the key is added as the first line. Other entries stay as
// written. None when nothing is left.
std::optional<QString> replaceFirstGeminiKey(const std::optional<QString> &setting, const QString &key);
