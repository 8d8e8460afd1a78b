#pragma once

#include "partners/invoicereader/InvoiceReaderServices.h"

#include "data/Product.h"
#include "data/Supplier.h"

#include <QDialog>

#include <optional>

class GeminiVisionService;
class InvoiceReaderState;
class InvoiceRowsEditor;
class QLabel;
class QPushButton;
class QStackedWidget;

// Reads a supplier's invoice (photo, image or PDF) into rows the user corrects before they go
// to the purchase. Wide from a window of 850 × 550, compact below. Ends accepted with the
// rows confirmed; closing it hands nothing over.
class InvoiceReaderScreen final : public QDialog
{
    Q_OBJECT

public:
    struct Options
    {
        Supplier supplier;
        QList<Product> products;
        std::optional<QString> initialFilePath;
        InvoiceReaderServices services;
        const GeminiVisionService *gemini = nullptr;
        QString ownPostalCode;
    };

    explicit InvoiceReaderScreen(Options options, QWidget *parent = nullptr);
    ~InvoiceReaderScreen() override;

    InvoiceReaderState &state() { return *m_state; }
    bool isWide() const { return m_wide; }

    void pickInvoiceFile();
    void captureInvoicePhoto();
    void openGeminiKeyDialog();
    void openSupplierRulesDialog();
    // "CARGAR A LA COMPRA": refused while a cell holds a text that is not a number.
    void confirmRows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildWideHeader();
    QWidget *buildCompactHeader();
    QWidget *buildIdleView();
    QWidget *buildReadingView();
    QWidget *buildErrorView();
    QWidget *buildFooter();
    void applyLayout();
    void refresh();

    InvoiceReaderServices m_services;
    InvoiceReaderState *m_state;
    bool m_wide = true;
    QWidget *m_wideHeader;
    QWidget *m_compactHeader;
    QStackedWidget *m_body;
    InvoiceRowsEditor *m_editor;
    QLabel *m_errorText;
    QWidget *m_footer;
    QLabel *m_count;
    QLabel *m_total;
    QLabel *m_confirmError;
    QPushButton *m_confirm;
    QPushButton *m_manualRow;
};
