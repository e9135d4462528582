// The reader of the assistant's character file, a file that a disk or a hand edit can damage.
#include "CharacterFixture.h"
#include "FuzzCheck.h"
#include "assistant/CharacterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString error;
    const std::optional<Character> c = CharacterFile::parse(fuzzBytes(data, size), &error);
    fuzzCheck(c.has_value() != !error.isEmpty(), "a rejected file says why, an accepted one not");
    if (c) {
        fuzzCheck(characterIsUsable(*c), "an accepted character is usable");
        // Every picture can be cut from the sheet the screen would use.
        for (int i = 0; i < c->pictureCount; ++i)
            fuzzCheck(!c->picture(i, 1.0).isNull(), "every picture cuts from its sheet");
    }
    return 0;
}
