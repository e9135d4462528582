// tolvane-resgen OUTDIR: writes the program's generated resources into OUTDIR:
//   sounds/msg.wav   the default alarm sound
//   graph/*.bmp      the background pictures of the clock face
#include "Backgrounds.h"
#include "Chime.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    if (!out.mkpath(QStringLiteral("sounds")) || !out.mkpath(QStringLiteral("graph"))) {
        std::fprintf(stderr, "cannot create folders in %s\n", argv[1]);
        return 1;
    }

    int failures = 0;
    const QString wav = out.filePath(QStringLiteral("sounds/msg.wav"));
    if (!writeBytes(wav, Chime::wavFile())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(wav));
        ++failures;
    }
    for (const Backgrounds::Picture &pic : Backgrounds::all()) {
        const QString path = out.filePath(QStringLiteral("graph/") + pic.fileName);
        // Written through a temporary name so a running clock never reads half a file.
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !pic.image.save(&f, "BMP") || !f.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        // Read back through the same loader the program uses, so a broken writer fails the
        // build instead of leaving the clock without its picture.
        const QImage back(path);
        if (back.size() != pic.image.size()) {
            std::fprintf(stderr, "%s does not read back as a %dx%d picture\n", qPrintable(path),
                         pic.image.width(), pic.image.height());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
