#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QCoroTask>
#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

// One saved sale as a receipt on screen, from which it is printed on the roll or on A4 (with
// an exchange copy when asked), shared, sent by WhatsApp, edited before printing, or handed
// to the caller's exchange or annulment. It writes nothing.
class ReceiptDialog final : public QDialog
{
    Q_OBJECT

public:
    // How the dialog was left: the edit, exchange and annul buttons close it first.
    enum class Outcome { Closed, Edit, Exchange, Annul };

    ReceiptDialog(QWidget *parent, const BusinessProfile &settings, const Sale &sale,
                  bool offerExchange, bool offerAnnul);

    Outcome outcome() const { return m_outcome; }
    bool giftCopy() const;

private:
    QWidget *buildBody();
    QPushButton *addAction(const QString &name, const QString &text);
    void leave(Outcome outcome);
    // Each copy is awaited before the next; the exchange copy follows when the box is ticked
    // once the first has finished.
    QCoro::Task<> printCopies(bool thermal);
    QCoro::Task<> shareCopies();
    QCoro::Task<> sendWhatsApp();

    BusinessProfile m_settings;
    Sale m_sale;
    QCheckBox *m_giftCopy = nullptr;
    QList<QPushButton *> m_actions;
    Outcome m_outcome = Outcome::Closed;
};

// Opens the receipt dialog modally over parent and completes once it, and the editor opened
// from it, have closed. The exchange and annul actions run after the dialog has closed; they
// are offered when given and the sale is no credit note.
QCoro::Task<> showReceiptDialog(QWidget *parent, BusinessProfile settings, Sale sale,
                                std::function<void()> onExchange = {},
                                std::function<void()> onAnnul = {});
