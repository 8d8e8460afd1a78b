#pragma once

#include "data/Client.h"

#include <QWidget>

#include <functional>

// The client's side of the profile: who the client is and "Estado de Cuenta", in the wide
// form (a column beside the tabs) or the compact one (a row above them). The payment button
// shows only while the client owes.
class ClientPanel final : public QWidget
{
    Q_OBJECT

public:
    ClientPanel(const Client &client, bool compact, std::function<void()> payDebt,
                QWidget *parent = nullptr);
};
