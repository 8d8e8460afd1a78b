#pragma once

#include <QStringList>

class QWidget;

// The guided tours of the screens, provided by the help centre once it is installed.
class ScreenGuides
{
public:
    virtual ~ScreenGuides() = default;
    // Starts the tour of the screen over those of the keys whose elements are on screen;
    // false when none is.
    virtual bool startScreenGuide(QWidget *screen, const QStringList &highlightKeys) = 0;
    // Once the screen is first shown, plays its tour when the screen key is due one.
    virtual void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys) = 0;

    // The installed tours, or nullptr while there are none.
    static ScreenGuides *instance();
    static void setInstance(ScreenGuides *guides);
};

// What every module screen calls when it is built; nothing while no tours are installed.
void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys);

// Makes the widget the tour element of the key (one of GuideKeys), with its explanation.
void markGuideAnchor(QWidget *widget, const QString &key, const QString &text);
