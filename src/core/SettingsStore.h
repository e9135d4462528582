#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The per-user settings store of one application: sections of key/text pairs kept in one INI
// file. Section and key names match without regard to letter case. Every write goes through to
// the file at once and atomically (temporary file, then rename), so the file on disk is always
// either the old whole store or the new whole store.
class SettingsStore
{
public:
    using Entries = QList<QPair<QString, QString>>;

    // The store of the application `application` in the user's config folder.
    static QString defaultPath(const QString &application);

    explicit SettingsStore(QString filePath);

    const QString &path() const { return m_path; }

    // Reads the file again. A missing file is an empty store. A file that exists but cannot be
    // read leaves the store empty and refuses later writes, so nothing stored is overwritten.
    bool reload();

    // A missing key yields `defaultValue`.
    QString read(const QString &section, const QString &key,
                 const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;

    // Sets the keys (creating the section when missing) and writes the store in one go.
    // On failure the file keeps its previous content and false is returned.
    bool write(const QString &section, const QString &key, const QString &value);
    bool write(const QString &section, const Entries &values);
    // Replaces the whole section with `values` (removes it when empty) in one write.
    bool replaceSection(const QString &section, const Entries &values);
    bool removeSection(const QString &section);

    const QString &lastError() const { return m_lastError; }

    // The file's text form; exposed for tests of the format. parse() replaces what the store
    // holds with the sections of `bytes` and touches no file; serialize() is what a write puts
    // into the file.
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
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &sectionFor(const QString &name);
    static void setEntry(Section &section, const QString &key, const QString &value);
    bool commit();

    QString m_path;
    QList<Section> m_sections;
    bool m_readFailed = false;
    QString m_lastError;
};
