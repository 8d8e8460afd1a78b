#pragma once

#include "DashboardShortcuts.h"

#include <QWidget>

class FlowLayout;
class QToolButton;

// The chosen tiles in a wrap, then "Agregar Acceso". Tiles are 200 px wide from an available
// width of 450 px, else half of it less the gap.
class ShortcutGrid final : public QWidget
{
    Q_OBJECT

public:
    explicit ShortcutGrid(QWidget *parent = nullptr);

    void setTiles(const QList<DashboardShortcut> &tiles);
    static int tileWidth(int availableWidth);

Q_SIGNALS:
    void tileChosen(const DashboardShortcut &tile);
    void addRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *makeTile(const QString &name, const QString &label, IconKind icon,
                          const QColor &color, const QColor &background);
    void fitTiles();

    FlowLayout *m_flow;
    QList<QToolButton *> m_tiles;
};
