#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <optional>

// The program's outline icons, painted as vectors so they stay sharp at every size and
// follow the applied theme.
enum class IconKind {
    Add,
    ArrowForward,
    Backup,
    Badge,
    Briefcase,
    Category,
    ChatBubble,
    ChevronDown,
    ChevronUp,
    Close,
    Dashboard,
    DeliveryRider,
    Desktop,
    Eye,
    EyeOff,
    Globe,
    HelpOutline,
    Insights,
    Inventory,
    Lock,
    Logout,
    Map,
    Menu,
    People,
    PointOfSale,
    PriceTag,
    Settings,
    Shield,
    ShoppingBag,
    Storefront,
    SupportAgent,
    Swap,
    TaskDone,
    Truck,
    Wallet,
};

// Which colour of the applied theme an icon takes, looked up whenever it is painted.
enum class IconTone { Text, Muted, Primary, OnPrimary, BarIcons, Success, Warning, Error };

QIcon themedIcon(IconKind kind, IconTone tone = IconTone::Text);
QIcon coloredIcon(IconKind kind, const QColor &color);
void paintIcon(QPainter &painter, const QRectF &box, IconKind kind, const QColor &color);
QColor toneColor(IconTone tone);

// A lone icon in a layout, repainted in the theme's colours.
class IconView : public QWidget
{
public:
    IconView(IconKind kind, int size, IconTone tone = IconTone::Text, QWidget *parent = nullptr);
    void setKind(IconKind kind);
    void setTone(IconTone tone);
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconKind m_kind;
    IconTone m_tone;
    std::optional<QColor> m_color;
};
