#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QCoroTask>

#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

class Database;
class LiveProducts;
class PeriodSalesList;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class ReportPeriodState;
class SalesHistoryModel;

// The receipts of the chosen period: five filter chips with their counts, a search, the
// period button and one card per receipt, from which it is printed, opened, returned or
// annulled. The screen reads only; the actions go to the printing, exchange and sales services.
class SalesHistoryScreen final : public QWidget
{
    Q_OBJECT

public:
    using PermissionTest = std::function<bool(const QString &)>;
    // The WhatsApp dialog: the context, the phone field's first text, the settings and the sale.
    using WhatsAppShare =
        std::function<void(QWidget *, const QString &, const BusinessProfile &, const Sale &)>;

    // products: the list read again for the units an annulment puts back, when given.
    SalesHistoryScreen(Database &db, PeriodSalesList &sales, ReportPeriodState &period,
                       PermissionTest hasPermission, LiveProducts *products = nullptr,
                       QWidget *parent = nullptr);
    ~SalesHistoryScreen() override;

    // Installed by the receipt dialogs; the WhatsApp action is not offered without it.
    static void setWhatsAppShare(WhatsAppShare share);

    void setFilter(const QString &filter);
    void setQuery(const QString &text);
    // Runs a card's action by its key.
    void handleHistoryAction(const QString &key, const Sale &sale);
    // The receipt dialog of the sale, with the exchange and the annulment when the user holds
    // "pos.refund" and the sale is neither a credit note nor returned.
    void openHistoryReceipt(const Sale &sale);
    // The annulment of the sale with its questions; completes when it is over.
    QCoro::Task<> annulFromHistory(Sale sale);
    void pickHistoryPeriod();
    // What the screen shows now, in list order.
    QList<Sale> shownSales() const;
    bool isWide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reload();
    void refilter();
    void showChips();
    void showPeriod();
    void openExchange(const Sale &sale);
    BusinessProfile settings() const;

    Database &m_db;
    PeriodSalesList &m_sales;
    ReportPeriodState &m_period;
    PermissionTest m_hasPermission;
    LiveProducts *m_products;
    QString m_filter;
    QString m_query;
    QStringList m_searchTexts; // per loaded sale, in list order
    QList<QPushButton *> m_chips;
    QWidget *m_chipRow;
    QWidget *m_chipBar;
    QLineEdit *m_search;
    QPushButton *m_periodButton;
    QStackedWidget *m_stack;
    QLabel *m_message;
    QListView *m_list;
    SalesHistoryModel *m_model;
};
