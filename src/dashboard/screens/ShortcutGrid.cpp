/*
 * Builds the dashboard's tiles as tool buttons in a flow layout and turns their clicks into
 * signals, so the grid itself runs no tile action. setTiles replaces the whole set, with the add
 * tile last. The widths are worked out by tileWidth and applied by fitTiles, after a rebuild and
 * on each resize.
 */
#include "ShortcutGrid.h"

#include "ui/FlowLayout.h"
#include "ui/GuideKeys.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QToolButton>

namespace {
// Shared by the layout and tileWidth, which must agree for two tiles to fill a narrow row.
constexpr int kGap = 16;
}

ShortcutGrid::ShortcutGrid(QWidget *parent) : QWidget(parent), m_flow(new FlowLayout(this, kGap))
{
    setObjectName(QStringLiteral("shortcutGrid"));
    m_flow->setContentsMargins(0, 0, 0, 0);
}

// A width of 300 gives (300 - 16) / 2 = 142, and 142 + 16 + 142 fills the row. Just below the
// limit a tile is wider than 200: 449 gives 216.
int ShortcutGrid::tileWidth(int availableWidth)
{
    return availableWidth >= 450 ? 200 : (availableWidth - kGap) / 2;
}

void ShortcutGrid::setTiles(const QList<DashboardShortcut> &tiles)
{
    // The old buttons are deleted at once, so the list is emptied before fitTiles can run over
    // their pointers.
    qDeleteAll(m_tiles);
    m_tiles.clear();
    for (const DashboardShortcut &tile : tiles) {
        QToolButton *button = makeTile(QStringLiteral("shortcut_") + tile.key, tile.label,
                                       tile.icon, tile.color, tile.backgroundColor);
        // A store tile waits for the web store's actions.
        button->setEnabled(!tile.isStoreAction() || bool(tile.action));
        if (tile.key == QLatin1String("pos")) {
            button->setProperty("guideKey", GuideKeys::dashboardPosTile);
            button->setProperty(
                "guideText",
                QStringLiteral(
                    "¡Bienvenido! Comenzá presionando aquí para abrir el Punto de Venta."));
        }
        // The tile is captured by copy: the loop's reference into the caller's list may be gone by
        // the time of a click.
        connect(button, &QToolButton::clicked, this, [this, tile] { Q_EMIT tileChosen(tile); });
    }
    const Theme &theme = appliedTheme();
    QToolButton *add = makeTile(QStringLiteral("shortcutAdd"), QStringLiteral("Agregar Acceso"),
                                IconKind::Add, theme.mutedText,
                                withOpacity(theme.onSurface, theme.dark ? 0.12 : 0.06));
    connect(add, &QToolButton::clicked, this, &ShortcutGrid::addRequested);
    // A rebuild need not cause a resize, so the new buttons get their width here.
    fitTiles();
}

QToolButton *ShortcutGrid::makeTile(const QString &name, const QString &label, IconKind icon,
                                    const QColor &color, const QColor &background)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(label);
    button->setIcon(coloredIcon(icon, color));
    button->setIconSize(QSize(48, 48));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCursor(Qt::PointingHandCursor);
    // The object name in each selector keeps the rules to this one button. Colours are fixed in
    // the text, so a change of theme shows only after setTiles is called again.
    button->setStyleSheet(
        QStringLiteral("QToolButton#%1 { background: %2; color: %3; border: none;"
                       " border-radius: 14px; padding: 24px 16px; font-weight: bold; }"
                       "QToolButton#%1:hover { background: %4; }"
                       "QToolButton#%1:disabled { color: %5; }")
            .arg(name, cssColor(background), cssColor(color), cssColor(withOpacity(color, 0.22)),
                 cssColor(withOpacity(color, 0.45))));
    m_flow->addWidget(button);
    m_tiles.append(button);
    return button;
}

void ShortcutGrid::fitTiles()
{
    const int width = tileWidth(contentsRect().width());
    // Below a width of 18 the formula gives 0 or less, hence the floor of 1.
    for (QToolButton *tile : std::as_const(m_tiles))
        tile->setFixedWidth(std::max(width, 1));
}

void ShortcutGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTiles();
}
