#pragma once

#include "data/BusinessProfile.h"
#include "data/Client.h"

#include <QWidget>

#include <functional>

class ClientReceiptDelegate;
class ClientReceiptsModel;
class PartnersState;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStackedWidget;
struct Sale;

// "Compras / Facturación": the client's receipts counted and filtered by kind, searched, and
// each one printed, shared, sent by WhatsApp or shown in full. A tap on a card shows its items.
class ClientReceiptsTab final : public QWidget
{
    Q_OBJECT

public:
    using Settings = std::function<BusinessProfile()>;

    // `annulled` runs after a receipt's credit note was stored, for the profile's own refresh.
    ClientReceiptsTab(PartnersState &state, const Client &client, Settings settings,
                      std::function<void()> annulled, QWidget *parent = nullptr);

    ClientReceiptsModel &model() const { return *m_model; }
    QListView *list() const { return m_list; }
    void setFilter(const QString &filter);

    // The card actions, on the shown row.
    void printReceipt(int row, bool thermal);
    void shareReceipt(int row);
    void sendReceiptWhatsApp(int row);
    void showReceiptDetail(int row);
    void annulReceipt(int row);
    // The card's menu, built as it opens: "Imprimir Factura A4", "Compartir Archivo PDF" and,
    // for a sale still open to it and a user holding "pos.refund", "Anular / Nota de Crédito".
    QMenu *receiptMenu(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct AnnulmentScreen annulmentScreen();
    void reload();
    void refreshChips();
    void refreshEmptyState();

    PartnersState &m_state;
    const Client &m_client;
    Settings m_settings;
    std::function<void()> m_annulled;
    ClientReceiptsModel *m_model;
    QLineEdit *m_search;
    QButtonGroup *m_chips;
    QStackedWidget *m_stack;
    QLabel *m_message;
    QListView *m_list;
    QString m_filter;
};
