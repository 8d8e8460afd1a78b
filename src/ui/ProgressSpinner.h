#pragma once

#include <QTimer>
#include <QWidget>

// A circular progress indicator in the theme's primary colour, turning while shown.
class ProgressSpinner final : public QWidget
{
public:
    explicit ProgressSpinner(QWidget *parent = nullptr, int size = 40);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};
