#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <optional>

// The program's outline icons, painted as vectors so they stay sharp at every size and
// follow the applied theme.
enum class IconKind {
    Add,
    AdminBadge,
    AllInclusive,
    ArrowBack,
    ArrowForward,
    Backup,
    Badge,
    Briefcase,
    BrokenImage,
    Camera,
    Cart,
    Category,
    ChatBubble,
    Check,
    CheckCircle,
    Checklist,
    ChevronDown,
    ChevronUp,
    Clock,
    Close,
    CloudSync,
    Dashboard,
    DeleteForever,
    DeliveryRider,
    Description,
    Desktop,
    Edit,
    Eye,
    EyeOff,
    Forest,
    Forum,
    Gift,
    Globe,
    HelpOutline,
    Image,
    Info,
    Insights,
    Inventory,
    Key,
    Lock,
    LockReset,
    Logout,
    Map,
    Menu,
    Moon,
    NetworkCheck,
    Palette,
    People,
    Person,
    PersonAdd,
    PersonSearch,
    Phone,
    Pin,
    PointOfSale,
    PriceTag,
    Printer,
    Receipt,
    Robot,
    Save,
    Scale,
    Scanner,
    Search,
    Send,
    Settings,
    Shield,
    ShoppingBag,
    Sparkles,
    Star,
    Storefront,
    Sun,
    SupportAgent,
    Swap,
    Sync,
    TaskDone,
    Truck,
    Upload,
    Variants,
    Wallet,
    Water,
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
