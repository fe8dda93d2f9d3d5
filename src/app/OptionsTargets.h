#pragma once
// The values of the run that pressing OK in the options dialog changes besides the profile.
// Everything is borrowed and must outlive the dialog. The program passes g_strUserName,
// g_strUserEMail, g_strLanguage, g_Language, the application's copy of "Skip defval on
// reports", the session on language.db and a function that puts new default terms into the
// document's offer; tests pass their own.
#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"

#include <QString>
#include <QStringList>
#include <functional>

struct OptionsTargets
{
    QString& userName;
    QString& userEMail;
    QString& language;           // the interface language
    CLanguage& interfaceTexts;   // reopened when the interface language changes
    int& skipDefaultValues;
    CDBCmdBase& languageSession;
    // Receives the offer's five default terms texts, in order, read in a new print language.
    std::function<void(const QStringList& terms)> replaceOfferTerms;
};
