#pragma once

#include <QDialog>

class StyledTextField;

// "Restablecer Sistema": what the reset erases, and the e-mail and password of an
// administrator. Accepted only by "Restablecer".
class ResetSystemDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ResetSystemDialog(QWidget *parent = nullptr);

    QString email() const;
    QString password() const;

private:
    StyledTextField *m_email;
    StyledTextField *m_password;
};
