#pragma once

// The process's one audio output, shared by the sound channel (the alarm sound, on the mixer's
// music stream) and the sound effects (on the mixer's channels). Only this class opens it.
//
// The output is open only while it is used: open() loads the sound stack (SoundLibrary) and opens
// it, and it closes again, letting the stack go, once nothing has played for kIdleCloseMs. An
// open output costs an audio thread that mixes silence, the stack's memory and, on a desktop with
// a sound server, a stream that keeps the sound card awake. The delay keeps a sound that is
// restarted every half second (the alert's loop) from reopening it each time.
class AudioDevice
{
public:
    static constexpr int kIdleCloseMs = 3000;

    // Something that holds sound decoded for the open output (the mixer converts it to the
    // output's format). The device tells it to free that before it closes; the holder decodes
    // again after the next open().
    class User
    {
    public:
        virtual void releaseAudio() = 0;

    protected:
        ~User() = default;
    };

    // Opens the output unless it is open, and starts the idle delay afresh. When no real device
    // can be opened, SDL's silent "dummy" driver takes its place. False when neither works, or
    // the sound stack cannot be loaded; the output then stays unavailable for the run.
    static bool open();
    static bool isOpen();
    // Starts the idle delay afresh: the output was just used (a sound stopped, say).
    static void restartIdleDelay();
    // Closes the output when nothing plays on it; what the idle delay runs when it expires.
    // Returns whether the output is closed.
    static bool closeIfIdle();

    static void attach(User *user);
    static void detach(User *user);
};
