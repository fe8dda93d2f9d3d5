#pragma once
// The versions of the offer transfer file and what distinguishes them.
//   012-014: written by older installations. Reals "%.3f", dates "%m-%d-%Y" without time, null
//            numbers 0, null dates #12-31-88#, texts with double quotes removed and no escape
//            for a line break; long texts span lines up to the first line ending in a quote.
//   015:     written by this program. Reals in their shortest exact form, money exact to the
//            ten-thousandth, dates as ISO date and time, an explicit NULL, texts with every
//            character kept ('' for a quote, \n, \r and \\ for line breaks and backslashes),
//            a long text as one such literal on the line after its MEMO tag.
//   016:     as 015; a fan section names its maker by the codes of the older installations
//            (MARCAVENT 0, 2, 3), where 015 named the second and third makers 1 and 2.
// Files of 013 and later carry the origin values that the import puts into the offer row.
#include <QString>

namespace TransferFormat {

constexpr int kOldestVersion = 12;
constexpr int kFirstOriginVersion = 13;   // the import writes origin values from here on
constexpr int kExactVersion = 15;         // exact encodings
constexpr int kFanMakerCodesVersion = 16;   // fan makers by their codes 0, 2, 3 again
constexpr int kWrittenVersion = 16;
// A transfer file of one offer is a few hundred kilobytes; anything much larger is refused
// before it is read into memory.
constexpr qint64 kMaxFileBytes = 32LL * 1024 * 1024;

// The version number of a version tag's value (" 014" -> 14); 0 when not an accepted version.
int AcceptedVersion(const QString& tagValue);
// "015" for the version written.
QString VersionText(int version);

} // namespace TransferFormat
