#include "core/SettingsStore.h"

#include "core/AtomicFile.h"
#include "core/RegularFile.h"
#include "core/TextDecoding.h"

#include <QCryptographicHash>
#include <QStandardPaths>

namespace {

// One line of the file as text. A line that neither UTF-8 nor GB18030 reads exactly is read as
// well as it can be; when it holds a key whose value is such bytes, they are kept beside the
// text, so that a save can write them back as they were.
struct FileLine
{
    QString text;
    std::optional<QByteArray> valueBytes;
};

FileLine undecodableLine(QByteArrayView line)
{
    // "=" is the same byte in UTF-8 and GB18030 and never part of another character, so the
    // line splits at its first "=" byte as its text would, and each side reads on its own.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return {textdecoding::decodeUnmarked(line), std::nullopt};
    QByteArrayView value = line.sliced(eq + 1);
    // Carriage returns at the end would not survive a save: a line is read without its last.
    while (value.endsWith('\r'))
        value.chop(1);
    const QString key = textdecoding::decodeUnmarked(line.first(eq)) + QLatin1Char('=');
    if (auto text = textdecoding::decodeExactly(value))
        return {key + *text, std::nullopt};
    return {key + textdecoding::decodeUnmarked(value), value.toByteArray()};
}

// A surrogate without its pair names no character (UTF-16 and GB18030 can decode to one): it is
// read as the replacement character that a save would write for it.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The file's lines: by the byte order mark when there is one, else each line as UTF-8, or as
// GB18030 when that reads it exactly, or as undecodableLine() says.
QList<FileLine> fileLines(const QByteArray &bytes)
{
    using textdecoding::ByteOrderMark;
    QList<FileLine> lines;
    const ByteOrderMark mark = textdecoding::byteOrderMark(bytes);
    if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE) {
        for (QString &line : textdecoding::decode(bytes).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            lines.append({withoutLoneSurrogates(std::move(line)), std::nullopt});
        }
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
        auto text = textdecoding::decodeExactly(line);
        FileLine read = text ? FileLine{std::move(*text), std::nullopt} : undecodableLine(line);
        read.text = withoutLoneSurrogates(std::move(read.text));
        lines.append(std::move(read));
    }
    return lines;
}

QString keptId(const QString &section, const QString &value)
{
    return section.toCaseFolded() + QLatin1Char('\n') + value;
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
    m_kept.clear();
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
    m_sections = parseSections(bytes, m_kept);
    m_base = m_sections;
}

SettingsStore::Sections SettingsStore::parseSections(const QByteArray &bytes, KeptValues &kept)
{
    kept.clear();
    Sections sections;
    Section *current = nullptr;
    for (const FileLine &fileLine : fileLines(bytes)) {
        const QStringView line(fileLine.text);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current =
                &sectionFor(sections, trimmed.mid(1, trimmed.size() - 2).trimmed().toString());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue; // garbage outside a section or without a key: skipped
        const QString key = unescape(line.left(eq).trimmed().toString());
        if (key.isEmpty())
            continue;
        const QString value = unescape(line.mid(eq + 1).toString());
        current->set(key, value);
        if (fileLine.valueBytes) {
            // Two sets of bytes that read as the same text: which to write back is not known.
            const QString id = keptId(current->name, value);
            const auto at = kept.constFind(id);
            kept.insert(id, at == kept.cend() || *at == fileLine.valueBytes ? fileLine.valueBytes
                                                                            : std::nullopt);
        }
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
    return replaceSections({{section, values, merge}});
}

bool SettingsStore::replaceSections(const QList<SectionReplacement> &replacements)
{
    for (const SectionReplacement &r : replacements) {
        if (r.merge)
            m_merges.insert(r.section.toCaseFolded(), r.merge);
        if (r.values.isEmpty()) {
            m_sections.removeIf([&](const Section &s) {
                return s.name.compare(r.section, Qt::CaseInsensitive) == 0;
            });
            continue;
        }
        Section &s = sectionFor(m_sections, r.section);
        s.entries.clear();
        s.positions.clear();
        for (const auto &entry : r.values)
            s.set(entry.first, entry.second);
    }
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
    QByteArray out;
    for (const Section &s : sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + s.name.toUtf8() + "]\n";
        for (const auto &[key, value] : s.entries) {
            out += escapeKey(key).toUtf8() + '=';
            const auto kept = m_kept.constFind(keptId(s.name, value));
            out += kept != m_kept.cend() && *kept ? **kept : escape(value).toUtf8();
            out += '\n';
        }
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
            m_kept.clear();
        }
        return true;
    case RegularFile::Status::Read: {
        QByteArray digest = digestOf(disk.bytes);
        if (digest == m_baseDigest)
            return true;
        KeptValues kept;
        Sections now = parseSections(disk.bytes, kept);
        m_sections = mergedWith(now);
        m_kept = std::move(kept);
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
