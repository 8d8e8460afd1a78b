#pragma once

// The short sound the counter makes when a product reaches the cart.
class ClickSound
{
public:
    virtual ~ClickSound() = default;
    virtual void play() = 0;

    // The installed sound, else the system's beep.
    static ClickSound &instance();
    // Replaces the process sound (nullptr restores the beep). The caller keeps ownership.
    static void setInstance(ClickSound *sound);
};
