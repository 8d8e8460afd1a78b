/*
 * Hands the process-wide counter sound to one shared ProcessInstance, and supplies a fallback that
 * calls QApplication::beep when no sound is installed.
 */
#include "ClickSound.h"

#include "data/ProcessInstance.h"

#include <QApplication>

namespace {

class SystemBeep final : public ClickSound
{
public:
    void play() override { QApplication::beep(); }
};

ProcessInstance<ClickSound> installedSound;

} // namespace

ClickSound &ClickSound::instance()
{
    return installedSound.installedOr([] { return SystemBeep(); });
}

void ClickSound::setInstance(ClickSound *sound)
{
    installedSound.setInstance(sound);
}
