#pragma once

#include "treasury/cash/CashScreenContext.h"

#include "data/CashRegister.h"

#include <QScrollArea>

#include <map>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ShiftReceiptsList;
class SummaryTile;

// What "Caja Actual" shows while a session is open: the header, the summary of the shift
// with its quick queries, the receipts and the close card. The figures follow the shift
// totals; while they have no value the tiles show 0 and the expected cash is the float.
class CurrentShiftPanel final : public QScrollArea
{
    Q_OBJECT

public:
    CurrentShiftPanel(const CashScreenContext &context, QWidget *parent = nullptr);

    void setSession(const CashRegister &session);
    double expectedCash() const { return m_expectedCash; }
    ShiftReceiptsList *receipts() const { return m_receipts; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *headerCard();
    QWidget *summaryCard();
    QWidget *closeCard();
    void showFigures();
    void placeHeaderButtons();
    void registerMovement();
    void closeTheCash();

    CashScreenContext m_context;
    CashRegister m_session;
    double m_expectedCash = 0;
    QLabel *m_openedBy = nullptr;
    QLabel *m_openedAt = nullptr;
    QGridLayout *m_headerGrid = nullptr;
    QWidget *m_headerButtons = nullptr;
    QWidget *m_header = nullptr;
    std::map<QString, SummaryTile *> m_tiles;
    SummaryTile *m_floatTile = nullptr;
    SummaryTile *m_expectedTile = nullptr;
    QLabel *m_closeNotice = nullptr;
    QLineEdit *m_counted = nullptr;
    QLineEdit *m_notes = nullptr;
    ShiftReceiptsList *m_receipts = nullptr;
};
