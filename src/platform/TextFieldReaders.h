#pragma once
// Readers that pull fields out of texts the program receives or stores: the makers' selection
// answers (lists of objects in a JSON-like notation, lines of key/value pairs), ";"-separated
// lists, and the like. None is a full parser: each searches for markers with exact,
// case-sensitive text search, and what it returns for texts of another form is part of how those
// answers are read. Positions are 0-based; a walk starts at 0 and ends when the field comes back
// empty or the position is past the end (-1 for JsonNextObject, beyond the length otherwise).
#include <QString>

// The next "{...}" object at or after `pos` (braces included; nesting is not counted: the first
// "}" ends it); empty and `pos` = -1 when there is none.
QString JsonNextObject(const QString& text, qsizetype& pos);

// The value of `key` in `object`: the first occurrence of key + '"'. With `endMarker` the key
// must be whole up to the marker (quotes and blanks aside, case ignored), else the next one is
// tried. A quoted value followed by "," comes back as it stands between its quotes; any other
// value is read up to the next "," (or up to the last character) trimmed and without quotes.
QString JsonGetValue(const QString& object, const QString& key, const QString& endMarker = QString());

// The next line ("\n" separated, "\r" kept) at `pos`; `pos` moves past it.
QString NextLine(const QString& text, qsizetype& pos);

// The value that starts two characters after `key` in `line` (after its closing quote and one
// separator) up to the next "," (or up to the last character), trimmed.
QString GetValueAfterKey(const QString& line, const QString& key);

// The next field up to `separator` at `pos`; with `startMarker` the field starts after the first
// marker at or after `pos` (at 0 when there is none).
QString NextField(const QString& text, qsizetype& pos, const QString& separator,
                  const QString& startMarker = QString());
QString NextSemicolonField(const QString& text, qsizetype& pos);
