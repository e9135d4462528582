// tolvane-icongen OUTDIR APP_ID: writes the program's icon into an icon theme folder:
//   OUTDIR/hicolor/<N>x<N>/apps/APP_ID.png   for every size the program itself offers
//   OUTDIR/hicolor/scalable/apps/APP_ID.svg
// Both come from the drawing the running program uses (widgets/ProgramIcon.h).
#include "widgets/ProgramIcon.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writePng(const QString &path, const QImage &image)
{
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && image.save(&f, "PNG") && f.commit())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR APP_ID\n", argv[0]);
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    const QString id = QString::fromUtf8(argv[2]);
    bool ok = true;
    for (const int size : ProgramIcon::kSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        ok = out.mkpath(folder) &&
             writePng(out.filePath(folder + QLatin1Char('/') + id + QLatin1String(".png")),
                      ProgramIcon::image(size)) &&
             ok;
    }
    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    ok = out.mkpath(scalable) &&
         write(out.filePath(scalable + QLatin1Char('/') + id + QLatin1String(".svg")),
               ProgramIcon::svg()) &&
         ok;
    return ok ? 0 : 1;
}
