#pragma once
// Qt's own texts (the file dialogs, the print dialog, the standard buttons) in the interface
// language: the translations Qt ships ("qtbase_<code>.qm" in its translations folder) installed
// into the application for the language names of the language database. UI thread.
#include <QString>

class QTranslator;

class QtTranslations
{
public:
    // The ISO code of a language name of the language database ("Italiano" "it"); empty for
    // one without Qt translations of its own (English, Qt's source language, or an unknown one).
    static QString CodeOf(const QString& language);
    // Installs Qt's texts of `language` in place of the ones installed before; false (Qt keeps
    // its English texts) when its translations cannot be found.
    static bool Install(const QString& language);
};
