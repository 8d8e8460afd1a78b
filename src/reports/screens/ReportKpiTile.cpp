/*
 * Draws one report figure as a card and works out how wide such cards are in a row. The
 * constructor builds the labels, the icon badge and the optional growth chip, then fitValue picks
 * the font size of the value from the tile's width; resizeEvent repeats that when the size
 * changes. growthText and growthColor both split at zero, so the chip's arrow, sign and colour
 * agree.
 */
#include "ReportKpiTile.h"
#include "ReportLook.h"

#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kValueSize = 20;

// Plain text keeps angle brackets in a title from being read as markup. The style must end with a
// semicolon, because two more declarations are appended to it.
QLabel *tileLabel(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style + QStringLiteral(" border: none; background: transparent;"));
    return label;
}

} // namespace

QColor ReportKpiTile::colorOf(TileColor color)
{
    switch (color) {
    case TileColor::Blue:
        return kBlue;
    case TileColor::Orange:
        return kOrange;
    case TileColor::Red:
        return kRed;
    case TileColor::Green:
        return kGreen;
    // Teal leaves the switch for the return below, which also covers a value outside the enum, so
    // every path returns a colour.
    case TileColor::Teal:
        break;
    }
    return kTeal;
}

QString ReportKpiTile::growthText(double percent)
{
    // The figure has one decimal and brings its own minus sign, so only the plus is added: 12.34
    // gives "▲ +12.3%".
    const QString figure = QString::number(percent, 'f', 1);
    return percent >= 0 ? QStringLiteral("▲ +") + figure + QStringLiteral("%")
                        : QStringLiteral("▼ ") + figure + QStringLiteral("%");
}

QColor ReportKpiTile::growthColor(double percent)
{
    return colorOf(percent >= 0 ? TileColor::Green : TileColor::Red);
}

ReportKpiTile::ReportKpiTile(TileColor color, IconKind icon, const QString &title,
                             const QString &subtitle, const QString &value, int width,
                             std::optional<double> growth, QWidget *parent)
    : QFrame(parent), m_color(color)
{
    const Theme &theme = appliedTheme();
    const QColor hue = colorOf(color);
    setObjectName(QStringLiteral("reportKpiTile"));
    setFixedWidth(width);
    // A style sheet also reaches child widgets; the selector with the object name keeps this
    // border and background on the tile alone.
    setStyleSheet(
        QStringLiteral(
            "QFrame#reportKpiTile { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(cssColor(theme.card), cssColor(withOpacity(theme.outline, 0.5))));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 13));
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(6);
    setGraphicsEffect(shadow);

    const QString muted = cssColor(theme.mutedText);
    auto *titleLabel = tileLabel(
        title, QStringLiteral("font-size: 12px; font-weight: 600; color: %1;").arg(muted), this);
    titleLabel->setObjectName(QStringLiteral("tileTitle"));
    titleLabel->setWordWrap(true);
    auto *badge = new QFrame(this);
    badge->setFixedSize(28, 28);
    badge->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: 14px;")
                             .arg(cssColor(withOpacity(hue, 0.12))));
    auto *badgeLayout = new QVBoxLayout(badge);
    badgeLayout->setContentsMargins(6, 6, 6, 6);
    auto *iconView = new IconView(icon, 16, IconTone::Text, badge);
    iconView->setColor(hue);
    badgeLayout->addWidget(iconView);
    auto *top = new QHBoxLayout;
    top->addWidget(titleLabel, 1, Qt::AlignTop);
    top->addWidget(badge, 0, Qt::AlignTop);

    // No font size here: one in the style sheet would win over the size fitValue sets with
    // setFont.
    m_value = tileLabel(value,
                        QStringLiteral("font-weight: bold; color: %1;")
                            .arg(cssColor(color == TileColor::Red ? theme.error : theme.onSurface)),
                        this);
    m_value->setObjectName(QStringLiteral("tileValue"));

    auto *bottom = new QHBoxLayout;
    auto *subtitleLabel = tileLabel(subtitle,
                                    QStringLiteral("font-size: 10px; color: %1;").arg(muted), this);
    subtitleLabel->setWordWrap(true);
    bottom->addWidget(subtitleLabel, 1);
    // Without a growth percent m_chip stays null, which chipText reports as none.
    if (growth) {
        const QColor chipColor = growthColor(*growth);
        m_chip = new QLabel(growthText(*growth), this);
        m_chip->setObjectName(QStringLiteral("tileGrowth"));
        m_chip->setStyleSheet(
            QStringLiteral("font-size: 9px; font-weight: bold; color: %1; background: %2;"
                           " border: none; border-radius: 4px; padding: 2px 4px;")
                .arg(cssColor(chipColor), cssColor(withOpacity(chipColor, 0.12))));
        bottom->addWidget(m_chip, 0, Qt::AlignRight);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(m_value);
    layout->addSpacing(4);
    layout->addLayout(bottom);
    fitValue();
}

QString ReportKpiTile::value() const
{
    return m_value->text();
}

std::optional<QString> ReportKpiTile::chipText() const
{
    if (!m_chip)
        return std::nullopt;
    return m_chip->text();
}

void ReportKpiTile::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitValue();
}

void ReportKpiTile::fitValue()
{
    QFont font = m_value->font();
    // The 24 px are the layout's left and right margins of 12, so a tile of 180 px leaves 156. The
    // room is at least 1 even in a tile narrower than its margins.
    const int room = std::max(width() - 24, 1);
    int size = kValueSize;
    // Tries 20 down to 9 and stops at the first size whose measured width is within the room; when
    // none is, size ends at 8, taken without measuring.
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(m_value->text()) <= room)
            break;
    }
    font.setPixelSize(size);
    font.setBold(true);
    m_value->setFont(font);
}

// Rounding down keeps the row within the space: 1000 px for 3 tiles gives 976 / 3, so 325 each and
// 999 with the gaps. At 700 px or less count is not used: 500 px gives 244. Above that count must
// be at least 1.
int reportTileWidth(int available, int count)
{
    if (available > 700)
        return int(std::floor((available - 12.0 * (count - 1)) / count));
    return int(std::floor((available - 12.0) / 2));
}
