#pragma once

#include <QComboBox>
#include <QList>
#include <QPair>

// A drop-down over fixed values (value, label) that holds a stored value: it shows that value
// when it is one of the list, otherwise the fallback, and value() gives the stored value until
// a choice is made, so that a value outside the list is kept when nothing is chosen.
class KeptChoiceBox final : public QComboBox
{
    Q_OBJECT

public:
    KeptChoiceBox(const QList<QPair<QString, QString>> &items, const QString &stored, const QString &fallback,
                  QWidget *parent = nullptr);

    QString value() const { return m_value; }
    // Sets the value as a choice would (shown as the fallback when it is not in the list).
    void choose(const QString &value);

Q_SIGNALS:
    void chosen(const QString &value);

private:
    void show(const QString &value);

    QString m_value;
    QString m_fallback;
};

// The receiver VAT conditions: stored value and label.
const QList<QPair<QString, QString>> &receiverVatConditions();
