/*
 * Builds the styled widgets the tabs are put together from, and turns an exception into text to
 * show. Each builder creates its widget under the given parent, which then owns it, and returns a
 * pointer to place or fill. Looks come from dynamic properties and object names that a style sheet
 * can select on, and from inline sheets where the colour is a parameter. Larger pieces reuse
 * smaller ones, so a change to meliLabel also reaches coloured and monospaced labels, notices and
 * tinted boxes.
 */
#include "MeliScreenParts.h"

#include "data/MessageError.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The opacity, expected between 0 and 1, becomes an alpha of 0 to 255 and is cut, not rounded:
// 0.15 gives int(38.25), so 38.
QString rgba(const QColor &color, double opacity)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(int(opacity * 255));
}

} // namespace

QColor meliReadable(const QColor &color, const QWidget *widget)
{
    // Lightness runs from 0 to 255, so 128 parts dark backgrounds from light ones. Without a
    // widget the colour stays unchanged.
    return widget && widget->palette().color(QPalette::Window).lightness() < 128 ? color.lighter(150)
                                                                                 : color;
}

QLabel *meliLabel(const QString &text, QWidget *parent, const QString &role)
{
    auto *label = new QLabel(text, parent);
    // Left to itself, QLabel detects rich text, and markup in the text would be rendered instead
    // of shown.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!role.isEmpty())
        label->setProperty("textRole", role);
    return label;
}

QLabel *meliColoredLabel(const QString &text, const QColor &color, QWidget *parent, bool bold)
{
    QLabel *label = meliLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1;%2")
                             .arg(meliReadable(color, parent).name(), bold ? QStringLiteral(" font-weight: bold;")
                                                     : QString()));
    return label;
}

QLabel *meliChip(const QString &text, const QColor &color, QWidget *parent, bool bold)
{
    auto *chip = new QLabel(text, parent);
    chip->setTextFormat(Qt::PlainText);
    // Only the text colour is adapted to the background; the tint is made from the colour as
    // given.
    chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px;"
                                       " padding: 3px 10px; font-size: 12px;%3")
                            .arg(meliReadable(color, parent).name(), rgba(color, 0.15),
                                 bold ? QStringLiteral(" font-weight: bold;") : QString()));
    // Maximum keeps the chip at the width of its text when the layout has room to spare.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

// The frame is returned through card, which must not be null, because the caller needs both: the
// layout to fill and the frame to place.
QVBoxLayout *meliCard(QWidget *parent, QFrame **card, const QString &name)
{
    auto *frame = new QFrame(parent);
    if (!name.isEmpty())
        frame->setObjectName(name);
    frame->setProperty("card", true);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    *card = frame;
    return layout;
}

QFrame *meliTintedBox(IconKind icon, const QString &text, const QColor &color, const QColor &textColor,
                      double fill, double border, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("meliTintedBox"));
    // The id selector keeps fill and border on the frame; without it the icon and the label inside
    // would take them too.
    box->setStyleSheet(QStringLiteral("QFrame#meliTintedBox { background: %1; border: 1px solid %2;"
                                      " border-radius: 8px; }")
                           .arg(rgba(color, fill), rgba(color, border)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    auto *iconView = new IconView(icon, 18, IconTone::Text, box);
    iconView->setColor(color);
    row->addWidget(iconView, 0, Qt::AlignTop);
    row->addWidget(meliColoredLabel(text, textColor, box), 1);
    return box;
}

QPushButton *meliButton(const QString &name, const QString &text, QWidget *parent, const QString &variant)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    if (!variant.isEmpty())
        button->setProperty("variant", variant);
    return button;
}

QWidget *meliNotice(IconKind icon, const QString &text, QWidget *parent, const QString &name)
{
    auto *notice = new QWidget(parent);
    notice->setObjectName(name);
    auto *layout = new QVBoxLayout(notice);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(new IconView(icon, 48, IconTone::Muted, notice), 0, Qt::AlignHCenter);
    QLabel *label = meliLabel(text, notice, QStringLiteral("muted"));
    if (!name.isEmpty())
        label->setObjectName(name + QStringLiteral("Text"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return notice;
}

QLabel *meliMonospace(const QString &text, QWidget *parent)
{
    QLabel *label = meliLabel(text, parent);
    label->setWordWrap(false);
    label->setStyleSheet(kMonospaceStyle);
    return label;
}

QString meliErrorText(const std::exception &error)
{
    // The pointer cast gives null for other exceptions instead of throwing, and their what() is
    // then read as UTF-8.
    if (const auto *message = dynamic_cast<const MessageError *>(&error))
        return message->message();
    return QString::fromUtf8(error.what());
}
