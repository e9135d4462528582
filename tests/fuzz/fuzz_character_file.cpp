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
        // A picture is whole or, when its sheet's pixel data is damaged, nothing.
        for (int i = 0; i < c->pictureCount; ++i) {
            const QImage picture = c->picture(i, 1.0);
            fuzzCheck(picture.isNull() || picture.size() == Character::cellSize(c->frameSize, 100),
                      "a picture is whole or nothing");
        }
    }
    return 0;
}
