/*
 * Draws a clickable card by hand instead of using a Qt button. The constructor lays out the texts,
 * symbol and dots, while paintEvent draws the frame, shadow and check beneath them from the theme
 * in force, so the preset's own colours show up just in the symbol and dots. Mouse and keyboard
 * both end in the tap callback; the card does not select itself, so its owner has to answer with
 * setSelected.
 */
#include "SettingsOptionCard.h"

#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Space kept free at the right and bottom, where the shadow reaches past the card's outline.
constexpr int kShadowRoom = 8;

// The three dots of a preset: primary with a white rim, background with a grey rim, accent
// with a white rim.
class ColourDots final : public QWidget
{
public:
    ColourDots(QList<std::pair<QColor, QColor>> dots, QWidget *parent) : QWidget(parent), m_dots(std::move(dots))
    {
        // Each dot is 28 wide with a gap of 8, so three take 3 * 36 - 8 = 100; the extra 2 leave a
        // pixel on each side for the rim.
        setFixedSize(int(m_dots.size()) * 36 - 8 + 2, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        double x = 1;
        for (const auto &[fill, rim] : m_dots) {
            p.setPen(QPen(rim, 1.5));
            p.setBrush(fill);
            p.drawEllipse(QRectF(x, 1, 28, 28));
            x += 36;
        }
    }

private:
    QList<std::pair<QColor, QColor>> m_dots;
};

} // namespace

SettingsOptionCard::SettingsOptionCard(const Look &look, bool selected, std::function<void()> onTap, QWidget *parent)
    : QFrame(parent), m_selected(selected), m_onTap(std::move(onTap))
{
    setFixedWidth(280 + kShadowRoom);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(look.title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16 + kShadowRoom, 16 + kShadowRoom);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *symbol = new IconView(look.symbol, 24, IconTone::Text, this);
    symbol->setColor(look.primary);
    row->addWidget(symbol);
    auto *title = new QLabel(look.title, this);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    row->addWidget(title, 1);
    row->addSpacing(24); // the check of a selected card is painted here
    column->addLayout(row);
    column->addSpacing(6);
    auto *subtitle = new QLabel(look.subtitle, this);
    subtitle->setProperty("textRole", QStringLiteral("muted"));
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(16);
    column->addWidget(new ColourDots({{look.primary, Qt::white}, {look.background, QColor(0x9E, 0x9E, 0x9E)},
                                      {look.accent, Qt::white}},
                                     this));
    // The whole card is the button: its texts, symbol and dots let the pointer through.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SettingsOptionCard::paintEvent(QPaintEvent *)
{
    const Theme &theme = appliedTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 keeps the 2.5 wide selected pen, half of which falls outside the rectangle,
    // from being cut off.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -kShadowRoom, -kShadowRoom);
    if (m_selected) {
        // A soft shadow of the primary colour, 3 down: rings of falling opacity.
        for (int ring = 8; ring >= 1; --ring) {
            p.setPen(Qt::NoPen);
            // Eight layers of 0.025 overlap near the card and thin out outwards; the widest
            // reaches 4 + 3 = 7 below it, within the 8 kept free.
            p.setBrush(withOpacity(theme.primary, 0.2 / 8));
            p.drawRoundedRect(card.translated(0, 3).adjusted(-ring / 2.0, -ring / 2.0, ring / 2.0, ring / 2.0), 12 + ring / 2.0,
                              12 + ring / 2.0);
        }
    }
    p.setBrush(theme.card);
    p.setPen(m_selected ? QPen(theme.primary, 2.5) : QPen(theme.outline, 1));
    p.drawRoundedRect(card, 12, 12);
    if (m_selected) {
        // With the card's right edge at 280 the badge spans 242 to 264, over the 24 that the title
        // row leaves empty.
        const QRectF badge(card.right() - 16 - 22, card.top() + 16 + 1, 22, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(theme.primary);
        p.drawEllipse(badge);
        paintIcon(p, badge.adjusted(4, 4, -4, -4), IconKind::Check, Qt::white);
    }
}

// Does not call the tap callback, so an owner can set the cards from within it without a loop.
void SettingsOptionCard::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void SettingsOptionCard::mousePressEvent(QMouseEvent *event)
{
    // Taking the press makes the card the one that gets its release.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QFrame::mousePressEvent(event);
}

void SettingsOptionCard::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the card cancels the tap, and an empty callback is allowed.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
    QFrame::mouseReleaseEvent(event);
}

void SettingsOptionCard::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && m_onTap) {
        m_onTap();
        return;
    }
    QFrame::keyPressEvent(event);
}

SettingsOptionCard *buildSettingsOptionCard(const SettingsOptionCard::Look &look, bool selected,
                                            std::function<void()> onTap, QWidget *parent)
{
    return new SettingsOptionCard(look, selected, std::move(onTap), parent);
}
