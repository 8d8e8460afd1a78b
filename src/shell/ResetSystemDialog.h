#pragma once

#include "ui/ConfirmDialog.h"

class StyledTextField;

// "Restablecer Sistema": what the reset erases, and the e-mail and password of an
// administrator. Accepted only by "Restablecer"; Enter answers "Cancelar".
class ResetSystemDialog final : public ConfirmDialog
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
