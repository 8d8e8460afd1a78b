#pragma once

#include "ui/Icons.h"

#include <QFrame>

class QLabel;

// One figure of the shift summary: a headline tile (plain or filled) or a small method tile.
class SummaryTile final : public QFrame
{
    Q_OBJECT

public:
    enum class Look { Method, Headline, FilledIndigo, FilledGreen };

    SummaryTile(const QString &name, const QString &label, IconKind icon, const QColor &color, Look look,
                QWidget *parent = nullptr);

    void setAmount(double amount);
    QString amountText() const;

private:
    QLabel *m_amount;
};
