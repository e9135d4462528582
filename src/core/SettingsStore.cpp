#include "core/SettingsStore.h"

#include "core/AtomicFile.h"

#include <QFile>
#include <QStandardPaths>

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
    m_readFailed = false;
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_readFailed = true;
        m_lastError = file.errorString();
        return false;
    }
    parse(file.readAll());
    return true;
}

void SettingsStore::parse(const QByteArray &bytes)
{
    m_sections.clear();
    const QString text = QString::fromUtf8(bytes);
    Section *current = nullptr;
    const auto lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current = &sectionFor(trimmed.mid(1, trimmed.size() - 2).trimmed().toString());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue; // garbage outside a section or without a key: skipped
        const QString key = unescape(line.left(eq).trimmed().toString());
        if (key.isEmpty())
            continue;
        setEntry(*current, key, unescape(line.mid(eq + 1).toString()));
    }
}

SettingsStore::Section *SettingsStore::findSection(const QString &name)
{
    for (Section &s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const SettingsStore::Section *SettingsStore::findSection(const QString &name) const
{
    return const_cast<SettingsStore *>(this)->findSection(name);
}

SettingsStore::Section &SettingsStore::sectionFor(const QString &name)
{
    if (Section *s = findSection(name))
        return *s;
    m_sections.append(Section{name, {}, {}});
    return m_sections.last();
}

const QPair<QString, QString> *SettingsStore::Section::find(const QString &key) const
{
    const auto at = positions.constFind(key.toCaseFolded());
    return at == positions.cend() ? nullptr : &entries.at(*at);
}

void SettingsStore::setEntry(Section &section, const QString &key, const QString &value)
{
    const QString folded = key.toCaseFolded();
    if (const auto at = section.positions.constFind(folded); at != section.positions.cend()) {
        section.entries[*at] = {key, value}; // the name takes the letter case of the latest write
        return;
    }
    section.positions.insert(folded, section.entries.size());
    section.entries.append({key, value});
}

QString SettingsStore::read(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    if (const Section *s = findSection(section))
        if (const auto *entry = s->find(key))
            return entry->second;
    return defaultValue;
}

bool SettingsStore::contains(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && s->find(key);
}

bool SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    return write(section, Entries{{key, value}});
}

bool SettingsStore::write(const QString &section, const Entries &values)
{
    Section &s = sectionFor(section);
    for (const auto &entry : values)
        setEntry(s, entry.first, entry.second);
    return commit();
}

bool SettingsStore::replaceSection(const QString &section, const Entries &values)
{
    if (values.isEmpty())
        return removeSection(section);
    Section &s = sectionFor(section);
    s.entries.clear();
    s.positions.clear();
    for (const auto &entry : values)
        setEntry(s, entry.first, entry.second);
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
    QString text;
    for (const Section &s : m_sections) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const auto &entry : s.entries)
            text += escapeKey(entry.first) + QLatin1Char('=') + escape(entry.second) +
                    QLatin1Char('\n');
    }
    return text.toUtf8();
}

bool SettingsStore::commit()
{
    if (m_readFailed) {
        m_lastError = QStringLiteral("the settings file could not be read; not overwriting it");
        return false;
    }
    return writeFileAtomically(m_path, serialize(), &m_lastError);
}
