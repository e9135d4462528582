#pragma once

// What the toolkit and the C library keep after windows close, handed back to the system: the
// text engines (which hold the font files mapped, several megabytes for the Chinese faces), the
// drawn-picture cache, and the free pages of the heap. Called when nothing is shown but the clock;
// whatever is drawn next loads again what it needs.
namespace platform {

void releaseCaches();

} // namespace platform
