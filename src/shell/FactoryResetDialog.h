#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class ShellState;

// "¿Restablecer de Fábrica?": what the reset erases and the logged-in user's password.
// Accepted only by "Sí, Borrar Todo".
class FactoryResetDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit FactoryResetDialog(const QString &userName, QWidget *parent = nullptr);

    QString password() const;

private:
    QLineEdit *m_password;
};

// The settings button "Restablecer de Fábrica": with somebody logged in, asks for the password
// and runs factoryReset. Answers the text of the red snack bar, or nothing to show (nobody
// logged in, cancelled, or done).
std::optional<QString> confirmFactoryReset(QWidget *parent, ShellState &state);
