#pragma once

#include <QScrollArea>

class QPushButton;
class ShellState;

// The settings tab "Respaldo": the active profile, the backup and restore of the profile's
// database and the factory reset. wide (from 900 by 550) puts the two backup buttons side by
// side and gives the reset button 350 points; otherwise they stack at full width.
class BackupTab final : public QScrollArea
{
    Q_OBJECT

public:
    BackupTab(ShellState &state, bool wide, QWidget *parent = nullptr);

    // "Generar Backup": asks where, then copies the open database there.
    void saveDatabaseBackup();
    // "Restaurar Backup": asks for a copy and a confirmation, then restores it.
    void pickRestoreFile();

private:
    void setBusy(QPushButton *button, bool busy);
    void runFactoryReset();

    ShellState &m_state;
    QPushButton *m_backup;
    QPushButton *m_restore;
};

QWidget *buildBackupTab(ShellState &state, bool wide);

// "¡ADVERTENCIA CRÍTICA!": whether the user confirmed replacing the whole database.
bool confirmRestoreDialog(QWidget *parent);
