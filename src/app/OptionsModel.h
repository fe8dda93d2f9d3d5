#pragma once
// The options the user edits in the options dialog, and the dialog's rules: what each field
// shows when the profile has no value, how folder values end, what OK checks before anything
// is written, what it writes and in which order. Cancel is not calling Accept: nothing is
// written. The fields are public: the dialog moves them to and from its controls.
// Headless; UI thread only.
#include "app/OptionsTargets.h"

#include <QString>
#include <QStringList>

class Profile;
class WorkingFolders;

class OptionsModel
{
public:
    // The installation's default for Options DefMail (the manufacturer's mail-domain suffix)
    // lives in the profile under this section and key; empty when the installation sets none.
    static const QString kDefMailSettingSection;
    static const QString kDefMailSettingKey;

    // Fills the fields from the profile and the run (user name, e-mail, interface language)
    // and reads the languages listed in language.db; a failing list query is reported and
    // leaves the list empty.
    void Load(const Profile& profile, const OptionsTargets& run);

    // OK: checks the shared archive folder, the templates folder and the two languages, then writes every value
    // into the profile and the run. False, with a message, when a check fails (nothing written)
    // or the profile cannot be written.
    bool Accept(Profile& profile, OptionsTargets& run, const WorkingFolders& folders);

    // A folder value ending with a separator, so that a file name can be appended; an empty
    // value stays empty (it is not turned into the root folder).
    static QString WithFolderEnd(const QString& folder);

    const QStringList& Languages() const { return m_languages; }

    QString m_strDitta;
    QString m_strUserName;
    QString m_strUserEMail;
    QString m_strTel;
    QString m_strFax;
    QString m_strCell;
    QString m_strAgenziaDescr;
    QString m_strAgenzia;          // shown only: the agency code is not edited here
    QString m_strDefMail;
    QString m_strSharedMDBPath;    // folder of the archive's databases
    QString m_strDisegniPath;
    QString m_strReportPath;
    QString m_strPDFPath;
    QString m_strRTFPath;
    QString m_strTemplatePath;
    QString m_strExcelPath;
    QString m_strPathOfferDest;    // folder of exported offers
    bool m_bAskName = false;       // ask for folder and file name of an exported offer
    bool m_bPannelliPar = false;   // CAD drawings use parametric panels
    bool m_bDistributorRoom = false;   // the production plan keeps room for a steam distributor
    bool m_bSkipDefaultValues = true;
    QString m_strWorkLanguage;
    QString m_strPrintLanguage;
    int m_nTopMargin = 40;
    int m_nLeftMargin = 20;
    int m_nBottomMargin = 40;
    int m_nRightMargin = 0;

private:
    bool CheckSharedFolder(const WorkingFolders& folders) const;
    bool CheckTemplateFolder(const WorkingFolders& folders) const;
    bool CheckLanguages(OptionsTargets& run);
    QString Listed(const QString& language) const;
    void SaveSettings(Profile& profile, OptionsTargets& run);
    void SaveUser(Profile& profile, OptionsTargets& run) const;
    void SaveFolders(Profile& profile);
    void SaveLanguages(Profile& profile, OptionsTargets& run) const;

    QStringList m_languages;
};
