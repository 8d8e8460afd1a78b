#include "WorkProgressDialog.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>

WorkProgressDialog::WorkProgressDialog(QWidget *screen, const QString &title, const QString &text,
                                       bool cancellable)
    : QProgressDialog(text, QString(), 0, 0, screen)
{
    setWindowTitle(title);
    // A plain bar, as the theme's other indicators: a figure on it is hard to read on some
    // themes' colours, and the text above says what is done.
    auto *bar = new QProgressBar(this);
    bar->setTextVisible(false);
    setBar(bar);
    setRange(0, 0);
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(380);
    // Shown only by show() or appearAfter(): QProgressDialog's own timer and estimate would
    // show it early, and once it showed itself, setValue() would run the event loop.
    setMinimumDuration(std::numeric_limits<int>::max());
    if (cancellable)
        setCancelButtonText(QStringLiteral("Cancelar"));
    else
        setCancelButton(nullptr);
    // It stays as it is at the end of the bar: the caller closes it when the work is done.
    setAutoReset(false);
    setAutoClose(false);
    m_appear.setSingleShot(true);
    m_appear.setTimerType(Qt::PreciseTimer);
    connect(&m_appear, &QTimer::timeout, this, [this] {
        if (!wasCanceled())
            show();
    });
}

void WorkProgressDialog::appearAfter(std::chrono::milliseconds delay)
{
    m_appear.start(delay);
}

void WorkProgressDialog::setProgress(int done, int total)
{
    setMaximum(std::max(total, 0));
    setValue(std::clamp(done, 0, std::max(total, 0)));
}

void WorkProgressDialog::setFraction(double fraction)
{
    const double share = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    setProgress(int(std::lround(share * kFractionSteps)), kFractionSteps);
}
