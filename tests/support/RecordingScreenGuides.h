#pragma once

#include "ui/ScreenGuides.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// Records the tours the screens schedule, installed as the process's tours while it lives;
// starts none.
class RecordingScreenGuides final : public ScreenGuides
{
public:
    struct Scheduled
    {
        QPointer<QWidget> screen;
        QString screenKey;
        QStringList highlightKeys;
    };

    RecordingScreenGuides() { ScreenGuides::setInstance(this); }
    ~RecordingScreenGuides() override { ScreenGuides::setInstance(nullptr); }

    bool startScreenGuide(QWidget *, const QStringList &) override { return false; }
    void scheduleScreenGuide(QWidget *screen, const QString &screenKey,
                             const QStringList &highlightKeys) override
    {
        m_scheduled.append({screen, screenKey, highlightKeys});
    }

    const QList<Scheduled> &scheduled() const { return m_scheduled; }

private:
    QList<Scheduled> m_scheduled;
};

// The widget of the window that carries the highlight key, or nullptr.
inline QWidget *guideAnchor(QWidget *window, const QString &key)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->property("guideKey").toString() == key)
            return widget;
    }
    return nullptr;
}
