#pragma once

#include <QAbstractButton>
#include <QColor>

// An on/off switch: a rounded track with a round thumb, in the theme's primary colour (or
// the one given) when on.
class ToggleSwitch final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The track's colour when on, in place of the theme's primary colour.
    void setActiveColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_activeColor;
};
