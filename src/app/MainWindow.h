#pragma once

#include <QMainWindow>

// The program's main window for the open profile.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const QString &profileName, QWidget *parent = nullptr);
};
