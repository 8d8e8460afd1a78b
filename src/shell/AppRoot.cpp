/*
 * Sets up the main window, applying the theme once before the login gate is built and again
 * whenever ThemeNameState changes.
 */
#include "AppRoot.h"

#include "LoginGate.h"

#include "ui/Theme.h"
#include "ui/ThemeNameState.h"
#include "ui/ThemeStyle.h"

AppRoot::AppRoot(ShellState &state, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("appRoot"));
    setWindowTitle(QStringLiteral("Brenvol Vendrix"));
    // Needed here because the signal reports only later changes.
    applyNamedTheme();
    connect(&ThemeNameState::instance(), &StateHolderBase::changed, this, &AppRoot::applyNamedTheme);
    setMinimumSize(360, 420);
    resize(1280, 800);
    setCentralWidget(new LoginGate(state, this));
}

void AppRoot::applyNamedTheme()
{
    applyTheme(themeForPreset(ThemeNameState::instance().value()));
}
