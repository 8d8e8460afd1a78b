/*
 * Keeps the stored value apart from the visible entry, so displaying the fallback never overwrites
 * it.
 */
#include "KeptChoiceBox.h"

KeptChoiceBox::KeptChoiceBox(const QList<QPair<QString, QString>> &items, const QString &stored,
                             const QString &fallback, QWidget *parent)
    : QComboBox(parent), m_value(stored), m_fallback(fallback)
{
    for (const auto &[value, label] : items)
        addItem(label, value);
    show(stored);
    // activated fires on a user's choice, not on setCurrentIndex(), so show() leaves m_value
    // alone.
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_value = itemData(index).toString();
        Q_EMIT chosen(m_value);
    });
}

void KeptChoiceBox::choose(const QString &value)
{
    m_value = value;
    show(value);
}

void KeptChoiceBox::show(const QString &value)
{
    const int index = findData(value);
    // With fallback "Exento", an unlisted value displays "Exento" while value() still returns the
    // unlisted one.
    setCurrentIndex(index >= 0 ? index : findData(m_fallback));
}

// Static, so the returned reference stays valid between calls.
const QList<QPair<QString, QString>> &receiverVatConditions()
{
    static const QList<QPair<QString, QString>> conditions{
        {QStringLiteral("Consumidor Final"), QStringLiteral("Consumidor Final")},
        {QStringLiteral("Responsable Inscripto"), QStringLiteral("Resp. Inscripto")},
        {QStringLiteral("Monotributo"), QStringLiteral("Monotributo")},
        {QStringLiteral("Exento"), QStringLiteral("Exento")},
    };
    return conditions;
}
