#pragma once

#include <QDialog>

class Database;
struct Product;

// "Historial de Ingresos": the product's purchases from suppliers, newest first, read when it
// opens; read-only.
class PurchaseHistoryDialog final : public QDialog
{
    Q_OBJECT

public:
    PurchaseHistoryDialog(Database &db, const Product &product, QWidget *parent = nullptr);
};
