#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Profile::Profile(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QString Profile::DefaultFile()
{
    if (qEnvironmentVariableIsSet("OVU_PROFILE"))
        return qEnvironmentVariable("OVU_PROFILE");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tessora/OVU.conf");
}

Profile& Profile::App()
{
    static Profile profile(DefaultFile());
    return profile;
}

QString Profile::KeyOf(const QString& section, const QString& key)
{
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

bool Profile::IsPathSection(const QString& section)
{
    return section.compare(QLatin1String("Path"), Qt::CaseInsensitive) == 0;
}

QString Profile::NormalisePath(const QString& path)
{
    QString p = path;
    return p.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString Profile::StoredKey(const QString& section, const QString& key) const
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    const QString wanted = KeyOf(section, key);
    if (m_settings->contains(wanted))
        return wanted;
    // A file edited by hand may spell the names in any case.
    const QStringList keys = m_settings->allKeys();
    for (const QString& stored : keys) {
        if (stored.compare(wanted, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return wanted;
}

int Profile::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    bool ok = false;
    const int value = m_settings->value(StoredKey(section, key)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString Profile::GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    const QVariant v = m_settings->value(StoredKey(section, key));
    const QString value = v.isValid() ? v.toString() : defaultValue;
    return IsPathSection(section) ? NormalisePath(value) : value;
}

void Profile::WriteProfileInt(const QString& section, const QString& key, int value)
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    Remove(section, key);
    m_settings->setValue(KeyOf(section, key), value);
}

void Profile::WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    Remove(section, key);
    m_settings->setValue(KeyOf(section, key), IsPathSection(section) ? NormalisePath(value) : value);
}

bool Profile::Contains(const QString& section, const QString& key) const
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_settings->contains(StoredKey(section, key));
}

void Profile::Remove(const QString& section, const QString& key)
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    for (QString stored = StoredKey(section, key); m_settings->contains(stored); stored = StoredKey(section, key))
        m_settings->remove(stored);
}

bool Profile::Sync()
{
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    QDir().mkpath(QFileInfo(m_settings->fileName()).absolutePath());
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString Profile::FileName() const { return m_settings->fileName(); }
