#pragma once

#include "app/StateHolder.h"
#include "data/Sale.h"

#include <QWidget>

#include <functional>

class ShiftReceiptDelegate;
class ShiftReceiptsModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;


// The receipts of the open shift: the search field, the four kind chips with their counts over
// the whole shift, and the cards of the receipts that pass both. Follows the shift's sales.
class ShiftReceiptsList final : public QWidget
{
    Q_OBJECT

public:
    // canInvoice: whether the user holds "billing.arca" now.
    ShiftReceiptsList(StateHolder<QList<Sale>> &sales, std::function<bool()> canInvoice, QWidget *parent = nullptr);

    ShiftReceiptsModel *model() const { return m_model; }
    QListView *view() const { return m_view; }
    // What a click on the shown row does: the card's button, or elsewhere on the card.
    void activate(int row, bool onButton);
    // The card's button, in the view's viewport.
    QRect buttonRect(int row) const;

Q_SIGNALS:
    void invoiceRequested(const Sale &sale);
    void detailRequested(const Sale &sale);

private:
    void reload();
    void showCounts();
    void showPage();

    StateHolder<QList<Sale>> &m_sales;
    ShiftReceiptsModel *m_model;
    ShiftReceiptDelegate *m_delegate;
    QLineEdit *m_search;
    QButtonGroup *m_chips;
    QListView *m_view;
    QLabel *m_message;
    QStackedWidget *m_pages;
    QWidget *m_tools;
    bool m_failed = false;
};
