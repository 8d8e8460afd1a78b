#include "WheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

class WheelGuardFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            // Qt gives these the focus on a wheel turn; only a click or Tab does now.
            if (isWheelGuarded(widget) && widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            break;
        case QEvent::Wheel:
            if (isWheelGuarded(widget) && !widget->hasFocus()) {
                // Ignored and filtered: the application passes it on to the parents.
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

bool isWheelGuarded(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget);
}

void installWheelGuard()
{
    static WheelGuardFilter *filter = nullptr;
    if (!filter) {
        filter = new WheelGuardFilter(qApp);
        qApp->installEventFilter(filter);
    }
}
