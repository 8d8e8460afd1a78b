#pragma once

#include "ui/Icons.h"

#include <QColor>
#include <QFrame>

#include <functional>

// One selectable card of the theme choice: symbol, title, subtitle and three colour dots,
// ringed in the theme's primary colour when selected. A click anywhere on it chooses it.
class SettingsOptionCard final : public QFrame
{
    Q_OBJECT

public:
    struct Look
    {
        IconKind symbol;
        QString title;
        QString subtitle;
        QColor primary;
        QColor background;
        QColor accent;
    };

    SettingsOptionCard(const Look &look, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_selected;
    std::function<void()> m_onTap;
};

SettingsOptionCard *buildSettingsOptionCard(const SettingsOptionCard::Look &look, bool selected,
                                            std::function<void()> onTap, QWidget *parent);
