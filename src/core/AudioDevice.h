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

    // How the output is fed. Prompt: 44.1 kHz in buffers of 2048 frames (46 ms), so a sound
    // starts and stops when asked. Frugal, for when nobody can see the screen: 11.025 kHz in
    // buffers of 32768 frames (3 s). SDL's audio thread wakes once a buffer under its silent
    // driver, some 20 times a minute instead of 1300; under PulseAudio at each of the server's
    // requests, 2 to 4.5 a buffer (SDL leaves their size to the server), 40 to 90 instead of 5500,
    // which is why a repeating wave sound goes to a PulseLoop there instead (SoundChannel). A
    // stop may be heard up to 3 s late (also after the screen returns, until the output closes),
    // and what lies above 5.5 kHz is not heard (the alarm chime keeps its notes). SDL's buffer
    // holds at most 65535 frames, and a size that is no power of two makes it spin: the length
    // comes from the lower rate.
    enum class Buffering
    {
        Prompt,
        Frugal
    };

    // Something that holds sound decoded for the open output (the mixer converts it to the
    // output's format). The device tells it to free that before it closes; the holder decodes
    // again after the next open().
    class User
    {
    public:
        virtual void releaseAudio() = 0;
        // The output is to open again at once in another format (setBuffering()): the holder
        // frees what it decoded and answers whether something of it is to go on on the new
        // output, in resumeAudio(). A holder that keeps nothing playing across it only releases;
        // one that carries its sound on elsewhere answers false too. When none goes on, the
        // output closes instead.
        virtual bool suspendAudio()
        {
            releaseAudio();
            return false;
        }
        virtual void resumeAudio() {}
        // Plays a sound that never ends by itself: the idle delay stops looking until whoever
        // stops it starts the delay again.
        virtual bool playsUntilStopped() const { return false; }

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
    // Returns whether the output is closed (an output of the long buffers finishes closing in
    // the background; the next open() waits for that).
    static bool closeIfIdle();

    // Frugal takes effect at once: an open output is closed and opened again, and what played on
    // it goes on from where it was (User::suspendAudio()/resumeAudio()); with nothing to go on,
    // it closes. Prompt takes effect at
    // the next opening: an output of the long buffers needs seconds to close (closeIfIdle() lets
    // that pass on a thread of its own).
    static void setBuffering(Buffering buffering);
    static Buffering buffering();
    // The open output's sample rate, as the mixer reports it; 0 while closed.
    static int outputRate();

    static void attach(User *user);
    static void detach(User *user);
};
