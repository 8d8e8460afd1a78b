/*
 * Stacks a caption, a field and an optional hint in a box without margins.
 */
#include "FieldCaption.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QLabel *mutedLabel(const QString &text, QWidget *parent, bool wraps)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("textRole", QStringLiteral("muted"));
    label->setStyleSheet(QStringLiteral("font-size: 12px;"));
    label->setWordWrap(wraps);
    return label;
}

} // namespace

QWidget *captionedField(const QString &caption, QWidget *field, const QString &hint, QWidget *input)
{
    if (!input)
        input = field;
    // The box starts without a parent, so the caller has to place it in a layout or own it; the
    // field becomes its child.
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel *label = mutedLabel(caption, box, false);
    label->setBuddy(input);
    layout->addWidget(label);
    input->setAccessibleName(caption);
    layout->addWidget(field);
    // An empty hint adds no label, so no gap is left under the field.
    if (!hint.isEmpty())
        layout->addWidget(mutedLabel(hint, box, true));
    return box;
}
