/*
 * Holds one theme name, fetched on first need and kept until invalidate(). value() calls the
 * reader only while nothing is held, and set() replaces the name without reading. The default
 * reader asks the shell's settings and answers with the default preset on a DatabaseError.
 */
#include "ThemeNameState.h"

#include "app/ShellState.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ThemeNameState> installedState;

const QString kDefaultTheme = QStringLiteral("Claro");

} // namespace

ThemeNameState::ThemeNameState(Reader reader, QObject *parent)
    : StateHolderBase(parent), m_reader(std::move(reader))
{
}

ThemeNameState &ThemeNameState::instance()
{
    return installedState.installedOr([] {
        return ThemeNameState([] {
            try {
                return ShellState::instance().settings().storedThemeName();
            } catch (const DatabaseError &) {
                // The look is no reason to stop: an unreadable record shows the default preset.
                return kDefaultTheme;
            }
        });
    });
}

void ThemeNameState::setInstance(ThemeNameState *state)
{
    installedState.setInstance(state);
}

const QString &ThemeNameState::value()
{
    if (!m_name)
        m_name = m_reader();
    return *m_name;
}

void ThemeNameState::set(const QString &name)
{
    // With nothing held yet the comparison is false for every name, so a first set() stores and
    // signals.
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void ThemeNameState::invalidate()
{
    // Cleared before the signal, so a watcher that calls value() reads afresh.
    m_name.reset();
    Q_EMIT changed();
}
