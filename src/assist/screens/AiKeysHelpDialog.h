#pragma once

#include <QDialog>

// "Configurar Multi-IA (Principal y Respaldos)": where each service's free key is made, the
// form it takes in the key text, and what the chat does when every key is used up.
class AiKeysHelpDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit AiKeysHelpDialog(QWidget *parent = nullptr);
};
