#pragma once

#include <QMainWindow>

class ShellState;

// The main application's window, from the opening of a profile to the end of the process:
// titled "Brenvol Vendrix", with the login gate as its only page, dressed in the theme that
// ThemeNameState names and following it at once when it changes.
class AppRoot final : public QMainWindow
{
    Q_OBJECT

public:
    explicit AppRoot(ShellState &state, QWidget *parent = nullptr);

private:
    void applyNamedTheme();
};
