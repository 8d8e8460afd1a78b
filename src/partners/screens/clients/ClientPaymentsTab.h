#pragma once

#include "data/Client.h"
#include "data/PaymentRecord.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class PartnersState;
class QLabel;
class QListView;
class QStackedWidget;

// The payments of a client, newest first, each shown with the client's balance now.
class ClientPaymentsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setPayments(QList<PaymentRecord> payments, double balance);
    const PaymentRecord &paymentAt(int row) const { return m_payments.at(row); }
    double balance() const { return m_balance; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<PaymentRecord> m_payments;
    double m_balance = 0;
};

// A payment card: the money badge, the date, "Abono a deuda • Saldo cliente: $…", the amount
// and the chat button "Enviar recibo por WhatsApp".
class ClientPaymentDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QRect chatRect(const QRect &card);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

// "Cuenta Corriente / Pagos": the client's payments, each one's receipt sent by WhatsApp.
class ClientPaymentsTab final : public QWidget
{
    Q_OBJECT

public:
    ClientPaymentsTab(PartnersState &state, const Client &client,
                      std::function<QString()> businessName, QWidget *parent = nullptr);

    ClientPaymentsModel &model() const { return *m_model; }
    QListView *list() const { return m_list; }
    void sendReceipt(int row);
    // After the client's balance changed: the cards show the new one.
    void reload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PartnersState &m_state;
    const Client &m_client;
    std::function<QString()> m_businessName;
    ClientPaymentsModel *m_model;
    QStackedWidget *m_stack;
    QLabel *m_message;
    QListView *m_list;
};
