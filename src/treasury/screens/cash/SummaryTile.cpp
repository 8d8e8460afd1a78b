/*
 * Lays out an icon beside a caption and an amount in a rounded frame, with the colours and sizes
 * chosen once from the look. After construction only the amount's text changes.
 */
#include "SummaryTile.h"

#include "data/Money.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SummaryTile::SummaryTile(const QString &name, const QString &label, IconKind icon, const QColor &color, Look look,
                         QWidget *parent)
    : QFrame(parent), m_amount(new QLabel(this))
{
    setObjectName(name);
    const bool filled = look == Look::FilledIndigo || look == Look::FilledGreen;
    // The filled looks count as headlines too, so only Method gets the smaller icon, font and
    // minimum width.
    const bool headline = look != Look::Method;
    const QColor text = filled ? QColor(Qt::white) : color;
    // The frame rule selects by object name because QLabel is itself a QFrame: without the "#name"
    // part the caption and amount would be given the background or border as well. The name must
    // therefore be valid as a style sheet id.
    setStyleSheet(filled ? QStringLiteral("QFrame#%1 { background: %2; border-radius: 12px; } QLabel { color: white; }")
                               .arg(name, cssColor(color))
                         : QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 12px; }")
                               .arg(name, cssColor(withOpacity(color, 0.4))));
    setMinimumWidth(headline ? 140 : 130);
    auto *badge = new IconView(icon, headline ? 20 : 18, IconTone::Primary, this);
    badge->setColor(text);
    auto *caption = new QLabel(label, this);
    caption->setObjectName(name + QStringLiteral("Label"));
    caption->setWordWrap(true);
    caption->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: 500; border: none;"));
    m_amount->setObjectName(name + QStringLiteral("Amount"));
    m_amount->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold; border: none; color: %2;")
                                .arg(headline ? 17 : 14)
                                .arg(filled ? QStringLiteral("white") : cssColor(color)));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(caption);
    lines->addWidget(m_amount);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(badge, 0, Qt::AlignTop);
    layout->addLayout(lines, 1);
    // Gives the tile a formatted zero until the first real figure arrives.
    setAmount(0);
}

void SummaryTile::setAmount(double amount)
{
    m_amount->setText(moneyText(amount));
}

QString SummaryTile::amountText() const
{
    return m_amount->text();
}
