/*
 * Combines a caption, a line edit and an error label into one form field, and reads amounts from
 * it. readTypedAmount() reports through setMessage(), so a form needs to check just whether it got
 * a value.
 */
#include "LogisticsField.h"

#include "app/TypedNumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

LogisticsField::LogisticsField(const QString &label, const QString &name, QWidget *parent,
                               const QString &prefix)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_message(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *caption = new QLabel(label, this);
    caption->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(caption);
    m_edit->setObjectName(name);
    m_edit->setMinimumHeight(40);
    auto *row = new QHBoxLayout;
    if (!prefix.isEmpty())
        row->addWidget(new QLabel(prefix, this));
    row->addWidget(m_edit, 1);
    layout->addLayout(row);
    // The label's name derives from the field's: "paymentAmount" gives "paymentAmountMessage".
    m_message->setObjectName(name + QStringLiteral("Message"));
    m_message->setProperty("textRole", QStringLiteral("error"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->hide();
    layout->addWidget(m_message);
}

QString LogisticsField::text() const
{
    return m_edit->text();
}

void LogisticsField::setText(const QString &text)
{
    m_edit->setText(text);
}

void LogisticsField::setMessage(const QString &message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

QString LogisticsField::message() const
{
    // isVisible() also needs the parents to be visible, so a field in a window not yet shown
    // returns an empty text here.
    return m_message->isVisible() ? m_message->text() : QString();
}

std::optional<double> readTypedAmount(LogisticsField *field, bool refuseZero)
{
    const std::optional<double> amount = parseTypedNumber(field->text());
    // The test for a missing value comes first, as the others dereference it. An amount of 0
    // passes when refuseZero is false.
    if (!amount || *amount < 0 || (refuseZero && *amount == 0)) {
        field->setMessage(QStringLiteral("Ingrese un importe válido"));
        return std::nullopt;
    }
    // Removes the message of an earlier failed attempt.
    field->setMessage(QString());
    return amount;
}
