#pragma once

#include "ui/Icons.h"

#include <QFrame>

#include <optional>

class QLabel;

// The colours the report tiles take; red draws the value in the theme's error colour.
enum class TileColor { Blue, Orange, Red, Green, Teal };

// One figure in a card of fixed width: the title with the icon in a tinted circle, the value
// (scaled down to fit), the subtitle and, when a growth percent is given, its chip.
class ReportKpiTile final : public QFrame
{
    Q_OBJECT

public:
    ReportKpiTile(TileColor color, IconKind icon, const QString &title, const QString &subtitle,
                  const QString &value, int width, std::optional<double> growth,
                  QWidget *parent = nullptr);

    QString value() const;
    TileColor tileColor() const { return m_color; }
    // The chip's text and colour, none without a growth percent.
    std::optional<QString> chipText() const;

    static QColor colorOf(TileColor color);
    // "▲ +0.0%" (green) for 0 and above, "▼ -3.2%" (red) below.
    static QString growthText(double percent);
    static QColor growthColor(double percent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitValue();

    TileColor m_color;
    QLabel *m_value;
    QLabel *m_chip = nullptr;
};

// The width of each tile of a row of count tiles 12 px apart in the available width: all on
// one line above 700 px, else two a line; rounded down.
int reportTileWidth(int available, int count);
