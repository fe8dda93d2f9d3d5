#pragma once
// The lines of the About box: the product and its release, the internal version with
// the date of the program file, and whether cloud storage is connected.
// Headless; a value type.
#include <QDateTime>
#include <QString>

class CLanguage;
class Profile;

struct AboutInfo
{
    QString product;   // "OVU " + the release (Settings Version)
    QString version;   // "<release> - Internal Release: a.b.c.d Date <file time>"
    QString cloud;     // text 17271 (connected) or 17272 (not connected)
    QString webSite;   // the maker's web address (Settings WebSite); empty shows no link

    // `versionText` is the compiled-in version ("2.0.1.0"): the line reads "Not available"
    // when it does not have four numbers. The date is the modification time of `programFile`,
    // in the locale's date and time form, and is left out when the file cannot be found.
    static AboutInfo Build(const Profile& profile, const CLanguage& texts, const QString& versionText,
                           const QString& programFile, bool cloudConnected);
    // The demo maker's address, until the profile names the real one.
    static constexpr const char* kDemoWebSite = "https://www.tessora.example/ovu";
    // The locale's representation of date and time ("%c").
    static QString LocaleDateTime(const QDateTime& time);
};
