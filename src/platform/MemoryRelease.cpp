#include "platform/MemoryRelease.h"

#include <QFont>
#include <QPixmapCache>

#include <malloc.h>

namespace platform {

void releaseCaches()
{
    // The font cache goes as a whole; every font asks for its engines anew at its next use.
    QFont::cleanup();
    QPixmapCache::clear();
    malloc_trim(0);
}

} // namespace platform
