/*
 * Builds small widgets in the common look of the report views. Each function gives its widget a
 * parent, so Qt's parent ownership frees it, and returns it for the caller to place.
 */
#include "ReportLook.h"

#include "ui/ProgressSpinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QLabel *plainLabel(const QString &text, const QString &style, QWidget *parent, const QString &name)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps a name such as "<b>A</b>" as typed, where QLabel would otherwise detect it
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QFrame *reportCard(const QString &name, const QString &heading, QWidget *parent,
                   QVBoxLayout *&layout, int spacing, QWidget *trailing)
{
    auto *card = new QFrame(parent);
    card->setObjectName(name);
    card->setProperty("card", true);
    layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(spacing);
    // Without a heading the caller gets an empty layout; trailing is placed only beside a heading.
    if (heading.isEmpty())
        return card;
    auto *row = new QHBoxLayout;
    row->addWidget(plainLabel(heading, QStringLiteral("font-size: 15px; font-weight: bold;"), card),
                   1);
    if (trailing)
        row->addWidget(trailing);
    layout->addLayout(row);
    // The spacer adds to the layout's own spacing: 8 gives 8 + 6 = 14, while 20 adds 0 and stays
    // 20.
    layout->addSpacing(std::max(14 - spacing, 0));
    return card;
}

QWidget *loadingBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 40, 0, 40);
    layout->addWidget(new ProgressSpinner(box), 0, Qt::AlignCenter);
    return box;
}
