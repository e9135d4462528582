#include "core/SettingsStore.h"

#include "core/AtomicFile.h"
#include "core/RegularFile.h"
#include "core/TextDecoding.h"

#include <QCryptographicHash>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A byte that is no part of any character is carried through a line as U+DC00 + byte (a lone
// low surrogate, which no decoder produces), so that the pieces cut out of the line can be
// turned back into the very bytes they were.
constexpr char16_t kByteEscape = 0xDC00;

bool isByteEscape(QChar c)
{
    return c.unicode() >= kByteEscape + 0x80 && c.unicode() <= kByteEscape + 0xff;
}

QByteArray encodeKeepingBytes(QStringView text)
{
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isByteEscape(text.at(i)))
            continue;
        out += text.mid(run, i - run).toUtf8();
        out += char(text.at(i).unicode() - kByteEscape);
        run = i + 1;
    }
    out += text.mid(run).toUtf8();
    return out;
}

// No character read may pass for a kept byte (GB18030 and UTF-16 can name lone surrogates).
void dropByteEscapes(QStringList &lines)
{
    for (QString &line : lines)
        for (QChar &c : line)
            if (isByteEscape(c))
                c = QChar::ReplacementCharacter;
}

// The file's lines as text: by the byte order mark when there is one, else each line as UTF-8,
// or as GB18030 when that reads it exactly, or with its bytes kept as escapes.
QStringList fileLines(const QByteArray &bytes)
{
    using textdecoding::ByteOrderMark;
    QStringList lines;
    const ByteOrderMark mark = textdecoding::byteOrderMark(bytes);
    if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE) {
        lines = textdecoding::decode(bytes).split(QLatin1Char('\n'));
        for (QString &line : lines)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        dropByteEscapes(lines);
        return lines;
    }
    const QByteArrayView body = QByteArrayView(bytes).sliced(textdecoding::markSize(mark));
    for (qsizetype start = 0; start <= body.size();) {
        qsizetype end = body.indexOf('\n', start);
        if (end < 0)
            end = body.size();
        QByteArrayView line = body.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // A line neither reads exactly is read as well as it can be: kept bytes did not read
        // back the same after every save.
        auto text = textdecoding::decodeExactly(line);
        lines.append(text ? *text : textdecoding::decode(line));
    }
    dropByteEscapes(lines);
    return lines;
}

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

QString SettingsStore::defaultPath(const QString &application)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QLatin1Char('/') + application + QLatin1Char('/') + application +
           QLatin1String(".ini");
}

SettingsStore::SettingsStore(QString filePath) : m_path(std::move(filePath))
{
    // One store per file and process, built before its first write; a save cut short by a
    // crash may have left its temporary file.
    removeInterruptedWrites(m_path);
    reload();
}

// Values may hold any text, line breaks and control characters included (alarm messages do),
// so the file form escapes the backslash and every control character.
QString SettingsStore::escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QLatin1String("\\\\");
        else if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f)
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// A key is read from a trimmed line, up to its first "=", and a line whose trimmed text starts
// with ";", "#" or "[" is no key line: so "=", blanks at either end and those three characters
// at the start are escaped too, and a key comes back as it was written. (Blanks beyond U+00FF
// need no escape: trimming takes them off a key before it is unescaped, so no key read from
// the file ends in one.)
QString SettingsStore::escapeKey(const QString &key)
{
    const auto hex = [](QChar c) {
        return QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
    };
    const QString text = escape(key).replace(QLatin1Char('='), QLatin1String("\\x3d"));
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace() && text.at(begin).unicode() <= 0xff)
        ++begin;
    while (end > begin && text.at(end - 1).isSpace() && text.at(end - 1).unicode() <= 0xff)
        --end;
    QString out;
    for (qsizetype i = 0; i < begin; ++i)
        out += hex(text.at(i));
    if (begin == 0 && begin < end && QStringView(u"[;#").contains(text.at(0))) {
        out += hex(text.at(0));
        ++begin;
    }
    out += QStringView(text).mid(begin, end - begin);
    for (qsizetype i = end; i < text.size(); ++i)
        out += hex(text.at(i));
    return out;
}

QString SettingsStore::unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(i + 1);
        if (n == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            ++i;
        } else if (n == QLatin1Char('n')) {
            out += QLatin1Char('\n');
            ++i;
        } else if (n == QLatin1Char('r')) {
            out += QLatin1Char('\r');
            ++i;
        } else if (n == QLatin1Char('t')) {
            out += QLatin1Char('\t');
            ++i;
        } else if (n == QLatin1Char('x') && i + 3 < text.size()) {
            bool ok = false;
            const int code = text.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 3;
            } else {
                out += c; // not an escape we wrote: keep it as it stands
            }
        } else {
            out += c;
        }
    }
    return out;
}

bool SettingsStore::reload()
{
    m_sections.clear();
    m_base.clear();
    m_baseDigest.reset();
    m_verbatim = {};
    m_readFailed = false;
    const RegularFile file = RegularFile::read(m_path, kSizeLimit);
    switch (file.status) {
    case RegularFile::Status::Missing:
        return true;
    case RegularFile::Status::Read:
        parse(file.bytes);
        m_baseDigest = digestOf(file.bytes);
        return true;
    case RegularFile::Status::Truncated:
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::Unreadable:
        break;
    }
    m_readFailed = true;
    m_readError = m_lastError = file.error;
    return false;
}

void SettingsStore::parse(const QByteArray &bytes)
{
    m_sections = parseSections(bytes);
    m_base = m_sections;
}

SettingsStore::Sections SettingsStore::parseSections(const QByteArray &bytes)
{
    // A piece of a line with kept bytes reads with replacement characters; those bytes are
    // what a write puts back for as long as the text stays what it was.
    const auto take = [](QStringView piece, QHash<QString, QByteArray> &verbatim, bool escaped) {
        QString text = escaped ? unescape(piece.toString()) : piece.toString();
        if (!std::any_of(piece.begin(), piece.end(), isByteEscape))
            return text;
        for (QChar &c : text)
            if (isByteEscape(c))
                c = QChar::ReplacementCharacter;
        if (!verbatim.contains(text))
            verbatim.insert(text, encodeKeepingBytes(piece));
        return text;
    };

    Sections sections;
    Section *current = nullptr;
    for (const QString &lineText : fileLines(bytes)) {
        const QStringView line(lineText);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QStringView name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            current = &sectionFor(sections, take(name, m_verbatim.names, false));
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue; // garbage outside a section or without a key: skipped
        const QString key = take(line.left(eq).trimmed(), m_verbatim.names, true);
        if (key.isEmpty())
            continue;
        current->set(key, take(line.mid(eq + 1), m_verbatim.values, true));
    }
    return sections;
}

SettingsStore::Section *SettingsStore::findSection(Sections &sections, const QString &name)
{
    for (Section &s : sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const SettingsStore::Section *SettingsStore::findSection(const Sections &sections,
                                                         const QString &name)
{
    return findSection(const_cast<Sections &>(sections), name);
}

SettingsStore::Section &SettingsStore::sectionFor(Sections &sections, const QString &name)
{
    if (Section *s = findSection(sections, name))
        return *s;
    sections.append(Section{name, {}, {}});
    return sections.last();
}

const QPair<QString, QString> *SettingsStore::Section::find(const QString &key) const
{
    const auto at = positions.constFind(key.toCaseFolded());
    return at == positions.cend() ? nullptr : &entries.at(*at);
}

void SettingsStore::Section::set(const QString &key, const QString &value)
{
    const QString folded = key.toCaseFolded();
    if (const auto at = positions.constFind(folded); at != positions.cend()) {
        entries[*at] = {key, value}; // the name takes the letter case of the latest write
        return;
    }
    positions.insert(folded, entries.size());
    entries.append({key, value});
}

void SettingsStore::Section::remove(const QString &key)
{
    const auto at = positions.constFind(key.toCaseFolded());
    if (at == positions.cend())
        return;
    entries.removeAt(*at);
    positions.clear();
    for (qsizetype i = 0; i < entries.size(); ++i)
        positions.insert(entries.at(i).first.toCaseFolded(), i);
}

QString SettingsStore::read(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    if (const Section *s = findSection(m_sections, section))
        if (const auto *entry = s->find(key))
            return entry->second;
    return defaultValue;
}

bool SettingsStore::contains(const QString &section, const QString &key) const
{
    const Section *s = findSection(m_sections, section);
    return s && s->find(key);
}

bool SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    return write(section, Entries{{key, value}});
}

bool SettingsStore::write(const QString &section, const Entries &values)
{
    Section &s = sectionFor(m_sections, section);
    for (const auto &entry : values)
        s.set(entry.first, entry.second);
    return commit();
}

bool SettingsStore::replaceSection(const QString &section, const Entries &values,
                                   const SectionMerge &merge)
{
    if (merge)
        m_merges.insert(section.toCaseFolded(), merge);
    if (values.isEmpty())
        return removeSection(section);
    Section &s = sectionFor(m_sections, section);
    s.entries.clear();
    s.positions.clear();
    for (const auto &entry : values)
        s.set(entry.first, entry.second);
    return commit();
}

bool SettingsStore::removeSection(const QString &section)
{
    m_sections.removeIf(
        [&](const Section &s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
    return commit();
}

QByteArray SettingsStore::serialize() const
{
    return serialize(m_sections);
}

QByteArray SettingsStore::serialize(const Sections &sections) const
{
    const auto bytes = [](const QHash<QString, QByteArray> &verbatim, const QString &text,
                          const QString &written) {
        const auto at = verbatim.constFind(text);
        return at != verbatim.cend() ? *at : written.toUtf8();
    };
    QByteArray out;
    for (const Section &s : sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + bytes(m_verbatim.names, s.name, s.name) + "]\n";
        for (const auto &[key, value] : s.entries)
            out += bytes(m_verbatim.names, key, escapeKey(key)) + '=' +
                   bytes(m_verbatim.values, value, escape(value)) + '\n';
    }
    return out;
}

// The program's changes since the file was last read or written, applied to `disk`, the file
// as it is now. A section the program left as it was stays as on disk; in one it changed, the
// keys it set or removed win and every other key stays as on disk.
SettingsStore::Sections SettingsStore::mergedWith(Sections disk) const
{
    QStringList names;
    for (const Section &s : m_base)
        names.append(s.name);
    for (const Section &s : m_sections)
        if (!findSection(m_base, s.name))
            names.append(s.name);

    const Entries none;
    for (const QString &name : names) {
        const Section *base = findSection(m_base, name);
        const Section *mine = findSection(m_sections, name);
        if (base && mine && base->entries == mine->entries)
            continue;
        const Section *now = findSection(disk, name);
        Entries merged;
        if (const auto merge = m_merges.constFind(name.toCaseFolded()); merge != m_merges.cend()) {
            merged = (*merge)(base ? base->entries : none, mine ? mine->entries : none,
                              now ? now->entries : none);
        } else {
            Section result = now ? *now : Section{name, {}, {}};
            if (mine)
                for (const auto &[key, value] : mine->entries) {
                    const auto *was = base ? base->find(key) : nullptr;
                    if (!was || was->second != value)
                        result.set(key, value);
                }
            if (base)
                for (const auto &entry : base->entries)
                    if (!mine || !mine->find(entry.first))
                        result.remove(entry.first);
            merged = result.entries;
        }
        if (merged.isEmpty()) {
            disk.removeIf(
                [&](const Section &s) { return s.name.compare(name, Qt::CaseInsensitive) == 0; });
            continue;
        }
        Section &target = sectionFor(disk, mine ? mine->name : name);
        target.entries.clear();
        target.positions.clear();
        for (const auto &[key, value] : merged)
            target.set(key, value);
    }
    return disk;
}

bool SettingsStore::refresh()
{
    if (m_readFailed)
        return false;
    const RegularFile disk = RegularFile::read(m_path, kSizeLimit);
    switch (disk.status) {
    case RegularFile::Status::Missing:
        // Deleted by hand: what the program changed goes into a new file, nothing else.
        if (m_baseDigest) {
            m_sections = mergedWith({});
            m_base.clear();
            m_baseDigest.reset();
        }
        return true;
    case RegularFile::Status::Read: {
        QByteArray digest = digestOf(disk.bytes);
        if (digest == m_baseDigest)
            return true;
        Sections now = parseSections(disk.bytes);
        m_sections = mergedWith(now);
        m_base = std::move(now);
        m_baseDigest = std::move(digest);
        return true;
    }
    case RegularFile::Status::Truncated:
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::Unreadable:
        break;
    }
    m_lastError = disk.error;
    return false;
}

bool SettingsStore::commit()
{
    if (m_readFailed)
        return fail(
            {true, 0, QStringLiteral("the settings file could not be read: ") + m_readError});
    // What a person changed in the file since the last read or write stays; a file replaced by
    // something that is no store is left alone.
    if (!refresh())
        return fail(
            {true, 0, QStringLiteral("the settings file could not be read: ") + m_lastError});
    const QByteArray bytes = serialize(m_sections);
    QString error;
    int systemError = 0;
    if (!writeFileAtomically(m_path, bytes, &error, &systemError))
        return fail({false, systemError, error});
    m_base = m_sections;
    m_baseDigest = digestOf(bytes);
    m_failing = false;
    return true;
}

bool SettingsStore::fail(const WriteFailure &failure)
{
    m_lastError = failure.detail;
    const bool told = m_failing;
    m_failing = true;
    if (!told && m_onFailure)
        m_onFailure(failure);
    return false;
}
