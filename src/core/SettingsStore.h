#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The per-user settings store of one application: sections of key/text pairs kept in one INI
// file. Section and key names match without regard to letter case. Every write goes through to
// the file at once and atomically (temporary file, then rename), so the file on disk is always
// either the old whole store or the new whole store.
//
// A person may edit the file while the program runs. A write therefore carries only what the
// program changed since it last read or wrote the file, applied to the file as it is now:
// keys the program did not change keep what the file says, sections it did not touch stay as
// they are.
class SettingsStore
{
public:
    using Entries = QList<QPair<QString, QString>>;
    // How a section replaced as a whole takes the program's change to a file changed on disk:
    // given the section as the program last read or wrote it, as the program holds it now and
    // as it is on disk now, returns what is to be written. Empty: the section goes.
    using SectionMerge =
        std::function<Entries(const Entries &base, const Entries &mine, const Entries &disk)>;

    // Why a write failed.
    struct WriteFailure
    {
        // The file there could not be read as a store (not a regular file, far too large, no
        // right to read it), so it is kept as it is and never overwritten.
        bool storeUnreadable = false;
        int systemError = 0; // errno of the call that failed; 0 when not known
        QString detail;      // for logs
    };
    // Called when a write fails after the write before it succeeded (or was the first): a run
    // of failing writes is reported once.
    using FailureHandler = std::function<void(const WriteFailure &)>;

    // Far above any real store; a file beyond it is not a store.
    static constexpr qint64 kSizeLimit = qint64(64) << 20;

    // The store of the application `application` in the user's config folder.
    static QString defaultPath(const QString &application);

    explicit SettingsStore(QString filePath);

    const QString &path() const { return m_path; }

    // Reads the file again. A missing file is an empty store. A file that exists but cannot be
    // read (not a regular file, larger than kSizeLimit, no right to read it) leaves the store
    // empty and refuses later writes, so nothing stored is overwritten.
    bool reload();

    // Takes in what was changed in the file since the program last read or wrote it, keeping
    // the program's own changes that are not written yet (a write does this first). False when
    // the file cannot be read now; the store then stays as it was.
    bool refresh();

    // A missing key yields `defaultValue`.
    QString read(const QString &section, const QString &key,
                 const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;

    // Sets the keys (creating the section when missing) and writes the store in one go.
    // On failure the file keeps its previous content, the store keeps the values (a later write
    // tries again) and false is returned.
    bool write(const QString &section, const QString &key, const QString &value);
    bool write(const QString &section, const Entries &values);
    // Replaces the whole section with `values` (removes it when empty) in one write. Without a
    // `merge`, a file changed on disk takes the change key by key.
    bool replaceSection(const QString &section, const Entries &values,
                        const SectionMerge &merge = {});
    bool removeSection(const QString &section);
    // Several sections replaced as replaceSection() does each, in one write: a reader finds them
    // all as they were before, or all as they are now.
    struct SectionReplacement
    {
        QString section;
        Entries values;
        SectionMerge merge;
    };
    bool replaceSections(const QList<SectionReplacement> &replacements);

    const QString &lastError() const { return m_lastError; }
    void setFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

    // The file's text form; exposed for tests of the format. parse() replaces what the store
    // holds with the sections of `bytes` and touches no file; serialize() is what a write puts
    // into the file. The file may be UTF-8 (with or without a byte order mark), UTF-16 with a
    // mark, or have lines in GB18030; it is written as UTF-8, except that a value whose bytes
    // read as no text is written back byte for byte for as long as its text stays the same.
    void parse(const QByteArray &bytes);
    QByteArray serialize() const;
    static QString escape(const QString &text);
    static QString escapeKey(const QString &key);
    static QString unescape(const QString &text);

private:
    struct Section
    {
        QString name;
        Entries entries;
        // Where each key stands in `entries`, by its case-folded name: a section of ten
        // thousand alarms is read and written without a scan per key.
        QHash<QString, qsizetype> positions;

        const QPair<QString, QString> *find(const QString &key) const;
        void set(const QString &key, const QString &value);
        void remove(const QString &key);
    };
    using Sections = QList<Section>;
    // The values whose bytes in the file read as no text, by section name (case-folded) and the
    // text the program sees for them (with replacement characters): the bytes a write puts
    // back for as long as a value of that section has that text. Keyed by text rather than key,
    // so an alarm list saved in another order keeps them; nullopt where two sets of bytes read
    // as the same text.
    using KeptValues = QHash<QString, std::optional<QByteArray>>;

    static Section *findSection(Sections &sections, const QString &name);
    static const Section *findSection(const Sections &sections, const QString &name);
    static Section &sectionFor(Sections &sections, const QString &name);

    static Sections parseSections(const QByteArray &bytes, KeptValues &kept);
    QByteArray serialize(const Sections &sections) const;
    Sections mergedWith(Sections disk) const;
    bool commit();
    bool fail(const WriteFailure &failure);

    QString m_path;
    Sections m_sections; // what the program reads and changes
    Sections m_base;     // the file as the program last read or wrote it
    // A digest of the file as last read or written; nullopt when there was none.
    std::optional<QByteArray> m_baseDigest;
    QHash<QString, SectionMerge> m_merges; // by case-folded section name
    KeptValues m_kept;                     // of the file as last read
    bool m_readFailed = false;
    QString m_readError;
    bool m_failing = false;
    QString m_lastError;
    FailureHandler m_onFailure;
};
