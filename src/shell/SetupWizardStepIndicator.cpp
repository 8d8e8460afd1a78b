/*
 * Paints the two wizard steps and turns a press on a finished one into a signal. All geometry is
 * derived from the widget's width: columnRect places a step's column, circleRect centres the
 * circle in it, and both painting and hit testing use the result, so the clickable area follows
 * the drawing. The current step, counted from 0, is the only state; a press doesn't change it, so
 * the owner must answer the signal with setCurrentStep.
 */
#include "SetupWizardStepIndicator.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int kRadius = 18;
constexpr int kSymbol = 18;
constexpr int kLabelGap = 6;
constexpr int kLabelHeight = 18;
constexpr int kColumnWidth = 120;
constexpr int kConnectorMargin = 4;

struct StepSpec
{
    IconKind symbol;
    QString label;
};

// The position in the array is the step number used everywhere else in the class.
const std::array<StepSpec, 2> &steps()
{
    static const std::array<StepSpec, 2> specs{
        {{IconKind::Storefront, QStringLiteral("1. Negocio")}, {IconKind::People, QStringLiteral("2. Administrador")}}};
    return specs;
}

} // namespace

SetupWizardStepIndicator::SetupWizardStepIndicator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupWizardSteps"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SetupWizardStepIndicator::setCurrentStep(int step)
{
    m_current = step;
    update();
}

QSize SetupWizardStepIndicator::sizeHint() const
{
    // Gives 360 by 60: two columns of 120 with 120 between them, and 36 for the circle, 6 for the
    // gap and 18 for the label.
    return {2 * kColumnWidth + 120, 2 * kRadius + kLabelGap + kLabelHeight};
}

QSize SetupWizardStepIndicator::minimumSizeHint() const
{
    // Gives a width of 160, at which columnRect shrinks each column to 72.
    return {2 * kColumnWidth / 2 + 40, sizeHint().height()};
}

QRect SetupWizardStepIndicator::columnRect(int step) const
{
    // Subtracting 8 from each half keeps at least 16 pixels between the columns. At width 360 they
    // are 120 wide and start at 0 and 240; at 160 they are 72 wide and start at 0 and 88.
    const int column = std::min(kColumnWidth, width() / 2 - 8);
    const int x = step == 0 ? 0 : width() - column;
    return QRect(x, 0, column, height());
}

QRect SetupWizardStepIndicator::circleRect(int step) const
{
    const QRect column = columnRect(step);
    return QRect(column.center().x() - kRadius, 0, 2 * kRadius, 2 * kRadius);
}

void SetupWizardStepIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Theme &theme = appliedTheme();
    const QColor faint = withOpacity(theme.onSurface, 0.5);
    // Finished steps in the theme's green: dark on a light tint, or light on a dark one.
    const QColor doneInk = theme.success;
    const QColor doneFill = withOpacity(theme.success, theme.dark ? 0.22 : 0.14);

    const QRect first = circleRect(0);
    const QRect second = circleRect(1);
    // QRect::right() is the last pixel inside, hence the added 1. At width 360 the first circle
    // covers x 41 to 76 and the second starts at 281, so the line runs from 81 to 276.
    painter.fillRect(QRectF(first.right() + 1 + kConnectorMargin, kRadius - 1,
                            second.left() - first.right() - 2 - 2 * kConnectorMargin, 2),
                     m_current > 0 ? doneInk : withOpacity(theme.mutedText, 0.35));

    for (int step = 0; step < int(steps().size()); ++step) {
        const QRect circle = circleRect(step);
        const bool done = step < m_current;
        const bool current = step == m_current;
        painter.setPen(current || done ? Qt::NoPen : QPen(withOpacity(theme.onSurface, 0.3), 1));
        painter.setBrush(done ? doneFill : current ? theme.primary : QColor(Qt::transparent));
        // The half-pixel inset keeps the one-pixel outline inside the circle's rectangle.
        painter.drawEllipse(QRectF(circle).adjusted(0.5, 0.5, -0.5, -0.5));
        const QRectF symbol(circle.center().x() - kSymbol / 2.0 + 0.5, circle.center().y() - kSymbol / 2.0 + 0.5,
                            kSymbol, kSymbol);
        paintIcon(painter, symbol, done ? IconKind::TaskDone : steps()[step].symbol,
                  done          ? doneInk
                      : current ? theme.onPrimary
                                : faint);

        QFont font = this->font();
        font.setPixelSize(12);
        // Set before the label is measured because bold text is wider. The shrinking stops at 8
        // pixels even if the label still doesn't fit.
        font.setBold(current);
        const QRect labelBox(columnRect(step).left(), circle.bottom() + 1 + kLabelGap, columnRect(step).width(),
                             kLabelHeight);
        // Scaled down to fit a narrow column.
        while (QFontMetrics(font).horizontalAdvance(steps()[step].label) > labelBox.width() && font.pixelSize() > 8)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        painter.setPen(done ? doneInk : current ? theme.primary : theme.mutedText);
        painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop, steps()[step].label);
    }
}

void SetupWizardStepIndicator::mousePressEvent(QMouseEvent *event)
{
    for (int step = 0; step < m_current; ++step) {
        // The area reaches 8 pixels beyond the circle at the sides and top, and 24 below it to
        // take in the label's height. On the first step the loop has nothing to test.
        if (circleRect(step).adjusted(-8, -8, 8, kLabelGap + kLabelHeight).contains(event->position().toPoint())) {
            Q_EMIT finishedStepClicked(step);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}
