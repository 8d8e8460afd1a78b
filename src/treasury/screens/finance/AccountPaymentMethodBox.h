#pragma once

class QComboBox;
class QWidget;

// The drop-down "Medio de pago" over accountPaymentMethods(), showing "Efectivo"; named
// "paymentMethod".
QComboBox *accountPaymentMethodBox(QWidget *parent);
