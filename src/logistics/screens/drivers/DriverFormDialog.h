#pragma once

#include <QWidget>

#include <functional>

class LogisticsField;
class QComboBox;

// "Nuevo Chofer/Logística": the full-screen form that adds a driver. "GUARDAR" checks the
// fields, stores the driver through the repository and closes with "Guardado correctamente";
// a refusal or failure keeps the form and its input and tells why in red.
class DriverFormDialog final : public QWidget
{
    Q_OBJECT

public:
    explicit DriverFormDialog(QWidget *parent = nullptr);

    void save();

Q_SIGNALS:
    void saved();

private:
    LogisticsField *m_name;
    QComboBox *m_kind;
    LogisticsField *m_phone;
    LogisticsField *m_vehicle;
    QComboBox *m_scheme;
    LogisticsField *m_rate;
};

// Opens the form over the window of the widget; closed runs when it is gone.
DriverFormDialog *openDriverForm(QWidget *over, std::function<void()> closed);
