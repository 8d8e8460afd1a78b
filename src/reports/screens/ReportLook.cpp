/*
 * Builds the widgets the report screens share and styles their choice buttons and stack pages. New
 * widgets belong to the parent passed in, and the card and the cancelled box get their texts
 * through plainLabel. The choice buttons take their colours from the theme applied at the time of
 * the call.
 */
#include "ReportLook.h"

#include "ui/ProgressSpinner.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

QLabel *plainLabel(const QString &text, const QString &style, QWidget *parent, const QString &name)
{
    auto *label = new QLabel(text, parent);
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
    // Without a heading the card is returned here, so trailing is not placed in it; layout is
    // already set for the caller.
    if (heading.isEmpty())
        return card;
    auto *row = new QHBoxLayout;
    row->addWidget(plainLabel(heading, QStringLiteral("font-size: 15px; font-weight: bold;"), card),
                   1);
    if (trailing)
        row->addWidget(trailing);
    layout->addLayout(row);
    // The layout adds its own spacing before the next widget, so only the rest up to 14 px goes
    // in: a spacing of 4 adds 10. Above 14 nothing is added and the gap is the spacing itself.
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

QWidget *cancelledBox(QWidget *parent, std::function<void()> again)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("reportsCancelled"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 40, 0, 40);
    layout->setSpacing(12);
    auto *note = plainLabel(QStringLiteral("Cancelaste el cálculo de este período."),
                            QStringLiteral("color: grey;"), box);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    auto *button = new QPushButton(QStringLiteral("Calcular de nuevo"), box);
    button->setObjectName(QStringLiteral("reportsCalculateAgain"));
    // box is the context of the connection, so again is not called once box is gone.
    QObject::connect(button, &QPushButton::clicked, box, std::move(again));
    layout->addWidget(button, 0, Qt::AlignCenter);
    return box;
}

void styleChoiceButton(QPushButton *button)
{
    const Theme &theme = appliedTheme();
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 16px;"
                       " padding: 6px 16px; }"
                       "QPushButton:checked { background: %2; color: %3; font-weight: bold; }")
            .arg(cssColor(withOpacity(theme.primary, 0.12)), cssColor(theme.primary),
                 cssColor(theme.onPrimary)));
}

void showStackPage(QStackedWidget *stack, int index)
{
    // A stacked widget asks for the size of its largest page, but an ignored policy counts as
    // zero: with pages 300 and 900 px tall, showing the first asks for 300. Change pages through
    // this function, as setCurrentIndex alone leaves the policies as they were.
    for (int page = 0; page < stack->count(); ++page) {
        const auto policy = page == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(page)->setSizePolicy(policy, policy);
    }
    stack->setCurrentIndex(index);
    stack->updateGeometry();
}
