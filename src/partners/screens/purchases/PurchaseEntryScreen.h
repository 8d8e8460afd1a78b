#pragma once

#include "partners/purchases/PurchaseDraft.h"

#include "data/Supplier.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>

#include <optional>

class CardListDelegate;
class PurchaseLinesModel;
class PurchaseProductsModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedLayout;
class QTabWidget;
class QToolButton;

// "Cargar Compra": a purchase from one supplier put together from the catalogue (search or a
// scanned barcode), the line editor or a scanned invoice, and booked with "ASENTAR INGRESO Y
// SUMAR STOCK". From 800 wide the product pane and the purchase detail stand side by side,
// narrower they are two tabs. The scan buttons show only once an invoice reader is installed.
class PurchaseEntryScreen final : public QDialog
{
    Q_OBJECT

public:
    explicit PurchaseEntryScreen(const Supplier &supplier, QWidget *parent = nullptr);

    const PurchaseDraft &draft() const { return m_draft; }
    bool isSideBySide() const;

    // One more unit of the product; a product sold through variants asks for the variant.
    void addProduct(const Product &product);
    void editLine(int row);
    void removeLine(int row);
    // "Adjuntar".
    void attachPurchaseReceipt();
    void setDueDate(std::optional<DateTime> dueDate);
    // Runs the invoice reader and takes its result in.
    QCoro::Task<> importScannedPurchase();
    // "ASENTAR INGRESO Y SUMAR STOCK": true when booked (the screen is then accepted).
    bool savePurchase();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildProductPane();
    QWidget *buildDetailPane();
    void placePanes();
    void submitSearch();
    void pickDueDate();
    void loadProducts();
    void refreshDetail();
    std::optional<Product> liveProduct(qint64 id) const;

    Supplier m_supplier;
    PurchaseDraft m_draft;
    PurchaseProductsModel *m_products;
    PurchaseLinesModel *m_lines;
    QWidget *m_productPane;
    QWidget *m_detailPane;
    QWidget *m_sideBySide;
    QTabWidget *m_tabs;
    QStackedLayout *m_stack;
    QPointer<QLabel> m_linesBadge;
    QLineEdit *m_search;
    QListView *m_productList;
    QLabel *m_productsError;
    QLineEdit *m_invoiceNumber;
    QComboBox *m_payment;
    QWidget *m_dueRow;
    QPushButton *m_dueButton;
    QToolButton *m_dueClear;
    QLabel *m_attachment;
    QListView *m_lineList;
    QLabel *m_noLines;
    QLabel *m_total;
    QPushButton *m_book;
};
