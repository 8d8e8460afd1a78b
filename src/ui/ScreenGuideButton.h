#pragma once

#include <QStringList>
#include <QToolButton>

// The help button of a screen's top bar: starts the screen's guided tour over its highlight
// keys, or tells that the screen has no tour steps yet.
class ScreenGuideButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit ScreenGuideButton(QStringList highlightKeys, QWidget *parent = nullptr);

    const QStringList &highlightKeys() const { return m_keys; }
    void startGuide();

private:
    QStringList m_keys;
};
