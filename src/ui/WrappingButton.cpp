/*
 * Lets the style draw an empty button and then paints the wrapped text over it. The measuring
 * methods and the painting share padding() and the same text flags, so the height asked for
 * matches the lines drawn; a change to one side has to be made to the other.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

WrappingButton::WrappingButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingButton::padding() const
{
    // The base hint holds the text on one line, so what is left after subtracting that text is the
    // room around it.
    const QSize whole = QPushButton::sizeHint();
    const QSize label = fontMetrics().size(Qt::TextShowMnemonic, text());
    return {std::max(0, whole.width() - label.width()),
            std::max(0, whole.height() - label.height())};
}

QSize WrappingButton::sizeHint() const
{
    return QPushButton::sizeHint();
}

QSize WrappingButton::minimumSizeHint() const
{
    // As narrow as its longest word.
    int longest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(word));
    const int width = longest + padding().width();
    return {width, heightForWidth(width)};
}

int WrappingButton::heightForWidth(int width) const
{
    const QSize room = padding();
    // The width is kept at 1 or more, and 10000 leaves the lines free to grow downwards.
    const QRect lines = fontMetrics().boundingRect(
        QRect(0, 0, std::max(1, width - room.width()), 10000), kTextFlags, text());
    return std::max(QPushButton::sizeHint().height(), lines.height() + room.height());
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString shown = option.text;
    // Cleared so that the style does not draw the unwrapped text as well.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QSize room = padding();
    // An odd room of 25 is split into 12 and 13, losing no pixel.
    const QRect textRect = rect().adjusted(room.width() / 2, 0, -(room.width() - room.width() / 2),
                                           0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect, kTextFlags, shown);
}
