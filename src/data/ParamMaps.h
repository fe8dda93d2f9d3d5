#pragma once
// The run-time parameters by name: numbers (seeded at start-up, then overridden by the
// catalogue's [VALORI STANDARD]) and texts. Keys are compared exactly (case-sensitive).
// Process-wide; filled on the UI thread during start-up and only read afterwards.
#include <QHash>
#include <QString>

extern QHash<QString, double> g_mapParamNumber;
extern QHash<QString, QString> g_mapParamText;

// The number of `key`, or -1.0 when there is none.
double GetParamNumber(const QString& key);
// True and `value` when `key` has a number; false (value untouched) when it has none.
bool LookupParamNumber(const QString& key, double& value);
// The text of `key`, or an empty text when there is none.
QString GetParamText(const QString& key);

// The built-in numbers: COMPANY 56, REMOTEPROJECT 1, CONTROLLALIMITIFILTRI 0, VALUTAPREZZI 11,
// USAPORTATAEFFETTIVA 0 (existing keys are overwritten, other keys are kept).
void SeedParamNumbers();
// Empties the text parameters (the first step of start-up).
void ClearParamTexts();
// USOINTERNO = "TSO11": the name of the Options value that holds the user level.
void SeedParamTexts();
