/*
 * Echoes the amount parsed from a field's text at each change, or says that it is not a number.
 */
#include "TakenAmountHint.h"

#include "app/TypedNumber.h"
#include "data/Money.h"

#include <QLineEdit>
#include <QStyle>

TakenAmountHint::TakenAmountHint(QLineEdit *field, QWidget *parent)
    : QLabel(parent ? parent : field->parentWidget())
{
    setObjectName(field->objectName() + QStringLiteral("Taken"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Keeps its line while hidden, so the form does not jump at the first key.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    // Reserves a line's height even before the label has any text.
    setMinimumHeight(fontMetrics().lineSpacing());
    // textChanged also covers text set by code; the direct call below handles what the field
    // already holds.
    connect(field, &QLineEdit::textChanged, this, &TakenAmountHint::follow);
    follow(field->text());
}

void TakenAmountHint::follow(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        hide();
        return;
    }
    const std::optional<double> amount = parseTypedNumber(text);
    setText(amount ? QStringLiteral("Se tomará ") + moneyText(*amount) : notANumberMessage(text));
    setProperty("textRole", amount ? "muted" : "error");
    // Style sheet rules that select on a dynamic property are not reapplied when it changes;
    // polishing again makes the new role's colour show.
    style()->unpolish(this);
    style()->polish(this);
    show();
}
