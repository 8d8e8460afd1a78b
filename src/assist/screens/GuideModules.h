#pragma once

#include "ui/Icons.h"

#include <QList>
#include <QString>
#include <QStringList>

// A tour module listed by the help centre: the screen whose tour it plays, how it is shown,
// the shell module that holds the screen and the screen's highlight keys in tour order.
struct GuideModule
{
    QString key;
    QString title;
    QString description;
    IconKind icon;
    int shellModule;
    QStringList highlightKeys;
};

// The 17 modules in display order.
const QList<GuideModule> &guideModules();
// The module of a screen key, or nullptr.
const GuideModule *findGuideModule(const QString &key);
