#pragma once

#include <QWidget>

// A dark layer (black at 35 %) with a progress indicator over the whole of its parent,
// which it keeps covering while the parent resizes.
class BusyOverlay final : public QWidget
{
public:
    explicit BusyOverlay(QWidget *parent);

    void setBusy(bool busy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
