#pragma once
// The notice that a newer release of the program is available, from the program entity of the
// cloud table APPLICATIONS: its Version, VersionSetup and urlSetup texts (each "N.A." when the
// entity lacks it). Versions are compared as numbers part by part ("2.0.10.0" is above
// "2.0.9.0"); a text that is no version is above nothing and below nothing.
// The caller asks only while the cloud storage is connected and not switched off, and shows
// the text with the caption "TESSORA" and an exclamation icon.
#include <QString>

namespace UpdateNotice {

// The notice's text, or an empty text when the program is not below the cloud's Version.
QString Text(const QString& programVersion, const QString& cloudVersion, const QString& versionSetup,
             const QString& urlSetup);

} // namespace UpdateNotice
