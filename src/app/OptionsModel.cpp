#include "app/OptionsModel.h"

#include "app/WorkingFolders.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "offer/DefaultTerms.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"

#include <QFile>

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

} // namespace

const QString OptionsModel::kDefMailSettingSection = QStringLiteral("Settings");
const QString OptionsModel::kDefMailSettingKey = QStringLiteral("DefMailSuffix");

QString OptionsModel::WithFolderEnd(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

void OptionsModel::Load(const Profile& profile, const OptionsTargets& run)
{
    m_strDitta = profile.GetProfileString(kOptions, "DITTA");
    m_strUserName = run.userName;
    m_strUserEMail = profile.GetProfileString(kOptions, "UserEMail");
    m_strTel = profile.GetProfileString(kOptions, "TEL");
    m_strFax = profile.GetProfileString(kOptions, "FAX");
    m_strCell = profile.GetProfileString(kOptions, "CELL");
    m_strAgenzia = profile.GetProfileString(kOptions, "AGENZIA");
    m_strAgenziaDescr = profile.GetProfileString(kOptions, "AGENZIADESCR", m_strAgenzia);
    m_strDefMail = profile.GetProfileString(kOptions, "DefMail",
                                            profile.GetProfileString(kDefMailSettingSection, kDefMailSettingKey));

    m_strSharedMDBPath = profile.GetProfileString(kPath, "SharedMDBPathNew");
    m_strDisegniPath = profile.GetProfileString(kPath, "DisegniPath");
    m_strReportPath = profile.GetProfileString(kPath, "ReportPath");
    m_strPDFPath = profile.GetProfileString(kPath, "PDFPath", "./PDF/");
    m_strRTFPath = profile.GetProfileString(kPath, "RTFPATH", "./RTF/");
    // Without a value of its own, start-up opens the templates database in the archive folder:
    // the dialog shows that folder, so that OK writes the folder really used.
    m_strTemplatePath = profile.GetProfileString(kPath, "TemplatePath", m_strSharedMDBPath);
    m_strExcelPath = profile.GetProfileString(kPath, "EXCELPATH");
    m_strPathOfferDest = profile.GetProfileString(kPath, "PathOfferDest", "EXPORT/");

    m_bAskName = profile.GetProfileInt(kOptions, "ASKNAME", 0) != 0;
    m_bPannelliPar = profile.GetProfileInt(kOptions, "PANNELLIPAR", 0) != 0;
    m_bDistributorRoom = profile.GetProfileInt(kOptions, "INGOMBRODISTRIBUTORE", 0) == 1;
    m_bSkipDefaultValues = profile.GetProfileInt(kOptions, "Skip defval on reports", -1) != 0;

    m_strWorkLanguage = run.language;
    m_strPrintLanguage = profile.GetProfileString(kOptions, "StampaLang");
    if (m_strPrintLanguage.isEmpty())
        m_strPrintLanguage = run.language;

    m_nTopMargin = profile.GetProfileInt(kOptions, "TopMargin", 40);
    m_nLeftMargin = profile.GetProfileInt(kOptions, "LeftMargin", 20);
    m_nBottomMargin = profile.GetProfileInt(kOptions, "BottomMargin", 40);
    m_nRightMargin = profile.GetProfileInt(kOptions, "RightMargin", 0);

    CLanguage::Listed(run.languageSession, m_languages);
}

bool OptionsModel::Accept(Profile& profile, OptionsTargets& run, const WorkingFolders& folders)
{
    m_strSharedMDBPath = WithFolderEnd(m_strSharedMDBPath.trimmed());
    if (!CheckSharedFolder(folders) || !CheckTemplateFolder(folders) || !CheckLanguages(run))
        return false;
    SaveSettings(profile, run);
    if (!profile.Sync()) {
        ShowError(QStringLiteral("The options could not be written to %1.").arg(profile.FileName()));
        return false;
    }
    return true;
}

// The folder must hold the offers database, and it must open for reading.
bool OptionsModel::CheckSharedFolder(const WorkingFolders& folders) const
{
    const QString folder = folders.Resolve(m_strSharedMDBPath);
    QFile offers(folder + DemoArchive::FileName(QStringLiteral("offerte")));
    if (folder.isEmpty() || !offers.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Invalid path. Please select a path that contains OFFERTE.DB"));
        return false;
    }
    return true;
}

// Start-up opens the templates database in this folder: a folder without one is refused, so
// that the next start finds what OK wrote.
bool OptionsModel::CheckTemplateFolder(const WorkingFolders& folders) const
{
    const QString folder = folders.Resolve(WithFolderEnd(m_strTemplatePath.trimmed()));
    QFile templates(folder + DemoArchive::FileName(QStringLiteral("template")));
    if (folder.isEmpty() || !templates.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Invalid template path. Please select a path that contains TEMPLATE.DB"));
        return false;
    }
    return true;
}

// Both languages must be listed in language.db, and the interface texts must open in the work
// language before anything is written: a profile naming a language without texts would leave
// the next start without an interface.
bool OptionsModel::CheckLanguages(OptionsTargets& run)
{
    for (QString* language : {&m_strWorkLanguage, &m_strPrintLanguage}) {
        const QString listed = Listed(language->trimmed());
        if (listed.isEmpty()) {
            ShowError(QStringLiteral("The language \"%1\" is not listed in the language database.").arg(*language));
            return false;
        }
        *language = listed;
    }
    CLanguage probe;
    return probe.Open(m_strWorkLanguage, run.languageSession);
}

QString OptionsModel::Listed(const QString& language) const
{
    for (const QString& name : m_languages) {
        if (name.compare(language, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

void OptionsModel::SaveSettings(Profile& profile, OptionsTargets& run)
{
    SaveUser(profile, run);
    SaveFolders(profile);
    profile.WriteProfileInt(kOptions, "ASKNAME", m_bAskName ? 1 : 0);
    profile.WriteProfileInt(kOptions, "Skip defval on reports", m_bSkipDefaultValues ? 1 : 0);
    run.skipDefaultValues = m_bSkipDefaultValues ? 1 : 0;
    profile.WriteProfileInt(kOptions, "PANNELLIPAR", m_bPannelliPar ? 1 : 0);
    profile.WriteProfileInt(kOptions, "INGOMBRODISTRIBUTORE", m_bDistributorRoom ? 1 : 0);
    profile.WriteProfileInt(kOptions, "TopMargin", m_nTopMargin);
    profile.WriteProfileInt(kOptions, "LeftMargin", m_nLeftMargin);
    profile.WriteProfileInt(kOptions, "BottomMargin", m_nBottomMargin);
    profile.WriteProfileInt(kOptions, "RightMargin", m_nRightMargin);
    SaveLanguages(profile, run);
    profile.WriteProfileString(kOptions, "DefMail", m_strDefMail);
}

// An empty user name keeps the name held before; the e-mail address may be cleared.
void OptionsModel::SaveUser(Profile& profile, OptionsTargets& run) const
{
    if (!m_strUserName.isEmpty() && m_strUserName != run.userName) {
        profile.WriteProfileString(kOptions, "UserName", m_strUserName);
        run.userName = m_strUserName;
    }
    if (m_strUserEMail != run.userEMail) {
        profile.WriteProfileString(kOptions, "UserEMail", m_strUserEMail);
        run.userEMail = m_strUserEMail;
    }
    profile.WriteProfileString(kOptions, "DITTA", m_strDitta);
    profile.WriteProfileString(kOptions, "TEL", m_strTel);
    profile.WriteProfileString(kOptions, "FAX", m_strFax);
    profile.WriteProfileString(kOptions, "CELL", m_strCell);
    profile.WriteProfileString(kOptions, "AGENZIADESCR", m_strAgenziaDescr);
}

void OptionsModel::SaveFolders(Profile& profile)
{
    for (QString* folder : {&m_strDisegniPath, &m_strReportPath, &m_strPDFPath, &m_strRTFPath,
                            &m_strTemplatePath, &m_strExcelPath, &m_strPathOfferDest})
        *folder = WithFolderEnd(folder->trimmed());
    profile.WriteProfileString(kPath, "SharedMDBPathNew", m_strSharedMDBPath);
    profile.WriteProfileString(kPath, "DisegniPath", m_strDisegniPath);
    profile.WriteProfileString(kPath, "ReportPath", m_strReportPath);
    profile.WriteProfileString(kPath, "PDFPath", m_strPDFPath);
    profile.WriteProfileString(kPath, "RTFPATH", m_strRTFPath);
    profile.WriteProfileString(kPath, "TemplatePath", m_strTemplatePath);
    profile.WriteProfileString(kPath, "EXCELPATH", m_strExcelPath);
    profile.WriteProfileString(kPath, "PathOfferDest", m_strPathOfferDest);
}

// A new print language brings the offer's default terms in that language; an unchanged one
// leaves them alone. The print texts themselves are reopened by printing.
void OptionsModel::SaveLanguages(Profile& profile, OptionsTargets& run) const
{
    run.language = m_strWorkLanguage;
    run.interfaceTexts.Open(m_strWorkLanguage, run.languageSession);
    profile.WriteProfileString(kOptions, "Language", m_strWorkLanguage);

    const QString stored = profile.GetProfileString(kOptions, "StampaLang", QStringLiteral("Italiano"));
    CLanguage print;
    if (m_strPrintLanguage != stored && run.replaceOfferTerms && print.Open(m_strPrintLanguage, run.languageSession))
        run.replaceOfferTerms(DefaultTerms::Of(print));
    profile.WriteProfileString(kOptions, "StampaLang", m_strPrintLanguage);
}
