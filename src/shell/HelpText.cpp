/*
 * Produces the help window's text: a built-in help made of translatable lines, or a help file's
 * bytes decoded and split at any line end, with each line preceded by CR LF. readFile joins these
 * steps. It reads at most kMaxFileBytes through RegularFile and trims a cut read back to whole
 * lines or whole UTF-8 characters. It then decodes the bytes, breaks lines longer than
 * kMaxLineChars, and turns each failure status into a translated message naming the file. The
 * error is filled only on failure; an empty file gives empty text and no error.
 */
#include "shell/HelpText.h"

#include "core/RegularFile.h"
#include "core/TextDecoding.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace helptext {

QString builtIn()
{
    // Empty entries are blank lines: they skip translation and add only their line end.
    static const char *const kLines[] = {
        QT_TRANSLATE_NOOP("helptext", "欢迎使用Tolvane !"),
        "",
        QT_TRANSLATE_NOOP("helptext", "运行平台：Win2k/xp 或更高版本"),
        "",
        QT_TRANSLATE_NOOP("helptext", "软件简介:"),
        QT_TRANSLATE_NOOP(
            "helptext", "    本软件为在电脑前常常忘记时间的学生们设计。时钟外观漂亮，透明度和背景"),
        QT_TRANSLATE_NOOP("helptext", "图片都可以自己设置，启动时淡入、退出时淡出。"),
        QT_TRANSLATE_NOOP(
            "helptext", "    软件带有闹钟，到时播放您自己选择的声音；最重要的是内置了健康提醒，在"),
        QT_TRANSLATE_NOOP("helptext", "深夜或连续长时间使用电脑后，提醒您注意休息。"),
        "",
        QT_TRANSLATE_NOOP("helptext", "软件使用说明:"),
        QT_TRANSLATE_NOOP("helptext", "在时钟或托盘图标上单击右键，弹出菜单："),
        QT_TRANSLATE_NOOP("helptext", "┌移动\t\t\t\t允许或禁止用鼠标拖动时钟"),
        QT_TRANSLATE_NOOP("helptext", "├置顶\t\t\t\t时钟总在最前；取消后时钟嵌在桌面上"),
        QT_TRANSLATE_NOOP("helptext", "├提醒─┬定制提醒\t\t添加、修改、删除闹钟"),
        QT_TRANSLATE_NOOP("helptext", "│　　　└开启健康提醒\t\t开启后，助手会在连续运行3小时候后"),
        QT_TRANSLATE_NOOP("helptext", "│\t\t\t\t或在23:00-5:00您仍在工作时提醒您休息"),
        QT_TRANSLATE_NOOP("helptext",
                          "├设置─┬时钟设置\t\t设置是否移动、置顶、背景图片、透明度和闹钟声音"),
        QT_TRANSLATE_NOOP("helptext", "│　　　│\t\t\t背景图片支持*.bmp,*.gif,*.jpg"),
        QT_TRANSLATE_NOOP("helptext", "│　　　│\t\t\t透明度取0-255值，0最透明，255不透明"),
        QT_TRANSLATE_NOOP("helptext", "│　　　│\t\t\t闹钟声音支持mp3和wav文件"),
        QT_TRANSLATE_NOOP("helptext", "│　　　┼颜色选择\t\t设置时针、分针、秒针和刻度的颜色"),
        QT_TRANSLATE_NOOP("helptext", "│　　　├修改系统时间\t\t打开系统的日期和时间设置"),
        QT_TRANSLATE_NOOP("helptext", "│　　　└随系统加载\t\t开机后自动运行本软件"),
        QT_TRANSLATE_NOOP("helptext", "├背景选择\t\t\t更换时钟的背景图片，推荐大小96x96"),
        QT_TRANSLATE_NOOP("helptext",
                          "│\t\t\t\t菜单列出程序目录\"\\graph\\\"文件夹中的所有bmp文件"),
        QT_TRANSLATE_NOOP("helptext", "├帮助\t\t\t\t显示本帮助"),
        QT_TRANSLATE_NOOP("helptext", "├关于\t\t\t\t显示软件的版本和版权信息"),
        QT_TRANSLATE_NOOP("helptext", "└退出\t\t\t\t淡出并退出程序"),
        "",
        QT_TRANSLATE_NOOP("helptext", "双击时钟打开闹钟设置；单击时钟可以让正在响的闹钟不再弹出。"),
        QT_TRANSLATE_NOOP("helptext", "闹钟窗口中的声音会一直循环播放，直到您关闭它。"),
        "",
        QT_TRANSLATE_NOOP("helptext", "祝您使用愉快！"),
    };
    QString text;
    // Each line, the last one included, is followed by CR LF here, while fromFileBytes puts CR LF
    // before each line instead.
    for (const char *line : kLines)
        text += (*line ? QCoreApplication::translate("helptext", line) : QString()) +
                QLatin1String("\r\n");
    return text;
}

// The source text is itself translatable, so a translation can name its own file; without one the
// name is help.txt.
QString fileName()
{
    //: The help file of this language in the program folder, written beside help.txt.
    return QCoreApplication::translate("helptext", "help.txt");
}

// Trace for "a\r\nb\nc": CR LF counts as one end and LF as another, giving "\r\na\r\nb\r\nc". A
// final line end adds no empty line ("a\n" gives "\r\na"), "\n\n" gives two empty lines, and empty
// input gives empty text.
QString fromFileBytes(const QByteArray &bytes)
{
    const QString decoded = textdecoding::decode(bytes);

    QString text;
    // Room for the added line ends; more of them only costs a reallocation.
    text.reserve(decoded.size() + decoded.size() / 16);
    qsizetype start = 0;
    const qsizetype size = decoded.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && decoded.at(end) != QLatin1Char('\r') &&
               decoded.at(end) != QLatin1Char('\n'))
            ++end;
        text += QLatin1String("\r\n");
        text += QStringView(decoded).mid(start, end - start);
        // Only a CR directly followed by LF is taken as one end, so "\r\r" is two line ends and
        // gives two lines.
        if (end < size && decoded.at(end) == QLatin1Char('\r') && end + 1 < size &&
            decoded.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return text;
}

QString cutNotice()
{
    return QCoreApplication::translate("helptext", "（文件过长，其余部分未显示。）");
}

namespace {

// The start of a longer file, cut after its last line end, so that the last line shown is whole
// and no character is cut in two. Without a line end, only a UTF-8 sequence cut at the end is
// dropped: it would otherwise make the whole text read as GB18030.
QByteArray wholeLines(const QByteArray &start)
{
    // lastIndexOf gives -1 when absent, so the maximum is negative only when the bytes hold
    // neither CR nor LF.
    const qsizetype lineEnd = std::max(start.lastIndexOf('\n'), start.lastIndexOf('\r'));
    if (lineEnd >= 0)
        return start.left(lineEnd + 1);
    qsizetype lead = start.size();
    int continuations = 0;
    // Steps back over at most three continuation bytes (10xxxxxx) to reach the byte that should
    // start the last sequence.
    while (lead > 0 && continuations < 3 && (uchar(start[lead - 1]) & 0xC0) == 0x80) {
        --lead;
        ++continuations;
    }
    // Nothing but continuation bytes, or no bytes at all: there is no lead byte to judge, so the
    // bytes are kept as they are.
    if (lead == 0)
        return start;
    const uchar first = uchar(start[lead - 1]);
    // Example: bytes ending E4 B8 have one continuation, but E4 needs two, so both bytes are
    // dropped; E4 B8 AD is complete and kept. A byte below 0xC0 needs none.
    const int needed = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    return needed > continuations ? start.left(lead - 1) : start;
}

// `text` (lines each preceded by CR LF) with every line longer than kMaxLineChars shown as lines
// of that length; a surrogate pair stays whole.
QString breakLongLines(const QString &text)
{
    const QLatin1String lineEnd("\r\n");
    QString shown;
    shown.reserve(text.size() + 2 * (text.size() / kMaxLineChars));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(lineEnd, start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        // A 4500-character line becomes lines of 2000, 2000 and 500. If the character at the cut
        // is a low surrogate, the cut moves one earlier to keep the pair together.
        while (line.size() > kMaxLineChars) {
            const qsizetype cut =
                line.at(kMaxLineChars).isLowSurrogate() ? kMaxLineChars - 1 : kMaxLineChars;
            shown += line.first(cut);
            shown += lineEnd;
            line = line.sliced(cut);
        }
        shown += line;
        if (end < text.size())
            shown += lineEnd;
        // The text starts with CR LF, so the first pass finds an empty line at 0 and writes that
        // CR LF back. When no line end is left, start passes the end of the text and the loop
        // stops.
        start = end + lineEnd.size();
    }
    return shown;
}

} // namespace

FileText readFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const RegularFile file = RegularFile::read(path, kMaxFileBytes);
    switch (file.status) {
    case RegularFile::Status::Read:
        return {breakLongLines(fromFileBytes(file.bytes)), QString()};
    case RegularFile::Status::Truncated:
        // The notice follows a CR LF of its own, so it is always a separate last line.
        return {breakLongLines(fromFileBytes(wholeLines(file.bytes))) + QLatin1String("\r\n") +
                    cutNotice(),
                QString()};
    case RegularFile::Status::Missing:
        return {QString(), QCoreApplication::translate("helptext", "找不到文件：%1").arg(name)};
    case RegularFile::Status::NotRegular:
        return {
            QString(),
            QCoreApplication::translate("helptext", "无法读取文件：%1（不是普通文件）").arg(name)};
    case RegularFile::Status::Unreadable:
        // Unreadable leaves the switch for the final return, which puts RegularFile's own error
        // text into the message.
        break;
    }
    return {
        QString(),
        QCoreApplication::translate("helptext", "无法读取文件：%1（%2）").arg(name, file.error)};
}

} // namespace helptext
