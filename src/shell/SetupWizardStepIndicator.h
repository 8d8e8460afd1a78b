#pragma once

#include <QWidget>

// The wizard's steps as circles joined by a line: finished steps green with a check (and
// tappable), the current one in the primary colour, later ones faint.
class SetupWizardStepIndicator final : public QWidget
{
    Q_OBJECT

public:
    explicit SetupWizardStepIndicator(QWidget *parent = nullptr);

    void setCurrentStep(int step);
    int currentStep() const { return m_current; }
    // Where the circle of a step (0-based) is drawn.
    QRect circleRect(int step) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void finishedStepClicked(int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect columnRect(int step) const;

    int m_current = 0;
};
