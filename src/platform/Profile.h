#pragma once
// The program's profile: sections of named values in an INI file (~/.config/Tessora/OVU.conf),
// read with a default and written back. Section and value names are not case-sensitive
// ("Options" and "OPTIONS" are one section); values of the "Path" section are folder paths and
// are kept with "/" separators whatever the writer used.
// Process-wide instance through App(); tests make their own on a temporary file.
// UI thread only.
#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>

class Profile
{
public:
    explicit Profile(const QString& iniFile);

    // The application's profile; OVU_PROFILE names another file (used by tests and batch runs).
    static Profile& App();
    static QString DefaultFile();

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue = QString()) const;
    void WriteProfileInt(const QString& section, const QString& key, int value);
    void WriteProfileString(const QString& section, const QString& key, const QString& value);
    bool Contains(const QString& section, const QString& key) const;
    void Remove(const QString& section, const QString& key);

    // Writes pending changes to the file; false when the file cannot be written.
    bool Sync();
    QString FileName() const;

    // "\" separators of a folder value become "/".
    static QString NormalisePath(const QString& path);

private:
    static QString KeyOf(const QString& section, const QString& key);
    // The key as the file holds it (any case); KeyOf when the file has none.
    QString StoredKey(const QString& section, const QString& key) const;
    static bool IsPathSection(const QString& section);

    std::unique_ptr<QSettings> m_settings;
    // Worker threads (the regression run's units, the diagnostic log) read the profile while
    // the UI thread may write it: every access to the settings object takes this lock.
    mutable std::recursive_mutex m_lock;
};
