#pragma once

#include <QWidget>

// The help centre's manual: one expandable card of steps per module, and the support card.
class TrainingManualTab final : public QWidget
{
    Q_OBJECT

public:
    explicit TrainingManualTab(QWidget *parent = nullptr);
};
