#pragma once

#include "app/StateHolder.h"

#include <QString>

#include <functional>
#include <optional>

// The name of the active theme preset. Its first value is the settings record's appTheme,
// read once on first use; the settings screen writes new values (on loading its form, on a
// pick and after saving). Every screen follows it at once.
class ThemeNameState final : public StateHolderBase
{
    Q_OBJECT

public:
    using Reader = std::function<QString()>;

    explicit ThemeNameState(Reader reader, QObject *parent = nullptr);

    // The installed holder, else the process's own over the shell state's database.
    static ThemeNameState &instance();
    // Replaces the process holder (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(ThemeNameState *state);

    const QString &value();
    // Watchers are told when the name differs from the held one.
    void set(const QString &name);
    // Forgets the name, so the next read takes the settings record's again.
    void invalidate() override;

private:
    Reader m_reader;
    std::optional<QString> m_name;
};
