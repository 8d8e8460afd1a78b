/*
 * Builds a modal question whose body and extra answers the caller adds before showing it. The two
 * standard buttons end it through accept() and reject(), so the answer is what exec() returns. How
 * the buttons are arranged is decided only in showEvent(), when the labels and added buttons are
 * known.
 */
#include "ConfirmDialog.h"

#include "WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ConfirmDialog::ConfirmDialog(QWidget *parent, const QString &title, const QString &cancelLabel,
                             const QString &confirmLabel, std::optional<IconKind> titleIcon,
                             IconTone titleTone)
    : QDialog(parent),
      m_body(new QVBoxLayout),
      m_buttons(new QHBoxLayout),
      m_cancel(new QPushButton(cancelLabel, this)),
      m_confirm(new QPushButton(confirmLabel, this))
{
    setObjectName(QStringLiteral("confirmDialog"));
    setWindowTitle(title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    if (titleIcon)
        header->addWidget(new IconView(*titleIcon, 24, titleTone, this));
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("confirmTitle"));
    titleLabel->setProperty("textRole", QStringLiteral("title"));
    // A long title (a product's name and variant) wraps instead of being cut at the width.
    titleLabel->setWordWrap(true);
    header->addWidget(titleLabel, 1);
    layout->addLayout(header);

    m_body->setSpacing(12);
    // The body's layout takes its place while still empty, so that whatever is added later lands
    // between the title and the buttons.
    layout->addLayout(m_body);

    m_buttons->addStretch();
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setProperty("variant", QStringLiteral("text"));
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setProperty("variant", QStringLiteral("filled"));
    m_confirm->setDefault(true);
    m_buttons->addWidget(m_cancel);
    m_buttons->addWidget(m_confirm);
    layout->addSpacing(4);
    layout->addLayout(m_buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 440)));
}

void ConfirmDialog::addText(const QString &text, Qt::TextFormat format)
{
    auto *label = new QLabel(text, this);
    label->setTextFormat(format);
    label->setWordWrap(true);
    m_body->addWidget(label);
}

void ConfirmDialog::addBodyWidget(QWidget *widget)
{
    m_body->addWidget(widget);
}

void ConfirmDialog::setBodySpacing(int spacing)
{
    m_body->setSpacing(spacing);
}

QPushButton *ConfirmDialog::addMiddleButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Inserting at the confirm button's index pushes that button along: after the stretch (0) and
    // cancel (1), the new one takes 2 and confirm moves to 3. A second middle button therefore
    // lands after the first.
    m_buttons->insertWidget(m_buttons->indexOf(m_confirm), button);
    return button;
}

void ConfirmDialog::showEvent(QShowEvent *event)
{
    // Adds up the widths of the buttons plus one spacing for each. Hidden buttons and the stretch,
    // which has no widget, do not count. Three buttons of 150 with a spacing of 6 need 468; a
    // dialog 440 wide has 440 - 48 = 392 of room, so they are stacked.
    int needed = 0;
    for (int i = 0; i < m_buttons->count(); ++i)
        if (QWidget *button = m_buttons->itemAt(i)->widget(); button && !button->isHidden())
            needed += button->sizeHint().width() + m_buttons->spacing();
    const int room = contentsRect().width() - layout()->contentsMargins().left()
                     - layout()->contentsMargins().right();
    // Stacked from bottom to top, the confirm button, last in the row, comes out on top and cancel
    // at the bottom. The direction is set before the height is worked out below, since a column
    // needs more of it than a row.
    m_buttons->setDirection(needed > room ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
    // Wrapped paragraphs take the lines they need at the dialog's width.
    if (layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    QDialog::showEvent(event);
}
