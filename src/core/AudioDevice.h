#pragma once

// The process's one audio output, shared by the sound channel (the alarm sound, on the mixer's
// music stream) and the sound effects (on the mixer's channels). Only this class opens it.
class AudioDevice
{
public:
    // Opens the output on the first call and keeps it for the whole run. When no real device
    // can be opened, SDL's silent "dummy" driver takes its place. False when neither works.
    static bool open();
};
