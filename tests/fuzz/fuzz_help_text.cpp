// The decoding of help.txt, a file people write in any editor and any encoding.
#include "FuzzCheck.h"
#include "shell/HelpText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = helptext::fromFileBytes(fuzzBytes(data, size));
    // Every line is preceded by CR LF, and no other CR or LF is left in the text.
    fuzzCheck(text.isEmpty() || text.startsWith(QLatin1String("\r\n")), "the text starts a line");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r'))
            fuzzCheck(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'),
                      "a CR is always followed by LF");
        else if (c == QLatin1Char('\n'))
            fuzzCheck(i > 0 && text.at(i - 1) == QLatin1Char('\r'), "an LF always follows a CR");
    }
    return 0;
}
