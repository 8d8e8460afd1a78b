/*
 * Builds the common frame of the supplier dialogs: title row, stretching body and button row,
 * stacked in that order. Derived dialogs fill body() and call addButton() from their constructors.
 * The helpers below supply the shared empty-list label and failure texts.
 */
#include "SupplierDialogKit.h"

#include "data/MessageError.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SupplierDialog::SupplierDialog(QWidget *parent, const QString &name, IconKind icon, IconTone tone,
                               const QString &title, double width, int height)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(new IconView(icon, 24, tone, this));
    QLabel *titleLabel = cashLabel(title, name + QStringLiteral("Title"), this,
                                   QStringLiteral("font-size: 18px; font-weight: bold;"));
    titleLabel->setWordWrap(false);
    titleRow->addWidget(titleLabel, 1);
    layout->addLayout(titleRow);
    // The body takes the spare height, which keeps the buttons at the bottom edge.
    m_body = new QVBoxLayout;
    m_body->setSpacing(10);
    layout->addLayout(m_body, 1);
    m_buttons = new QHBoxLayout;
    // The leading stretch pushes buttons to the end of the row; they then appear in the order they
    // are added.
    m_buttons->addStretch(1);
    layout->addLayout(m_buttons);
    setFixedWidth(int(dialogWidth(parent, width)));
    // A height of 0 leaves the vertical size to the layout.
    if (height > 0)
        setFixedHeight(height);
}

QPushButton *SupplierDialog::addButton(const QString &text, const QString &name,
                                       const QString &variant)
{
    QPushButton *button = cashButton(text, name, variant, this);
    addButtonWidget(button);
    return button;
}

void SupplierDialog::addButtonWidget(QWidget *button)
{
    m_buttons->addWidget(button);
}

QLabel *emptyListLabel(const QString &text, const QString &name, QWidget *parent)
{
    QLabel *label = cashLabel(text, name, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

// A MessageError already carries a text meant for the user, so it is shown without the action's
// prefix.
QString actionFailureText(const QString &action, const std::exception &error)
{
    // Casting the pointer yields null for other exception types, whereas a reference cast would
    // throw.
    if (const auto *refusal = dynamic_cast<const MessageError *>(&error))
        return refusal->message();
    return failureText(action, error);
}
