#pragma once
// Settles the profile values that start-up reads: every value that is missing (or holds its
// "not set" mark) gets its default written, so that later readers and the options dialog
// always find one, and the values are handed on resolved against the working folders.
// Works on a borrowed Profile (the caller syncs it to its file); UI thread only, during start-up.
#include "app/StartupValues.h"
#include "app/WorkingFolders.h"

class Profile;

class StartupProfile
{
public:
    StartupProfile(Profile& profile, WorkingFolders folders);

    // The version keys written at every start: Settings Version, ExeVer and DBVer, OPTIONS
    // RELEASE and VERSION.
    void WriteVersionKeys();
    // Path Installation, the user, the documents folder, the options read by printing,
    // drawing and pricing, the working folders, the two languages and the report option, in
    // the order start-up settles them.
    StartupValues Settle();
    // Path TemplatePath once the catalogue folder is known: the catalogue folder by default;
    // when the template database is not found in the folder it names, the catalogue folder
    // serves if it holds one (the user is told and it is written), else ".\template\" is
    // written. Returns the absolute folder.
    QString SettleTemplateFolder(const QString& catalogueFolder);

private:
    QString SettleText(const QString& section, const QString& key, const QString& defaultValue);
    int SettleInt(const QString& section, const QString& key, int absentValue, int unsetValue, int defaultValue);
    void SettleUser(StartupValues& values);
    void SettleDocFolder(StartupValues& values);
    void SettleOptions();
    void SettleFolders(StartupValues& values);
    QString SettleExcelFolder();

    Profile& m_profile;
    WorkingFolders m_folders;
};
