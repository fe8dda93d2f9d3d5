/*
 * Builds the about dialog from a temporary profile and the Italian texts of a test archive, then
 * reads its labels and buttons by object name. Set-up writes the release text into the profile,
 * and a test that needs other values writes them before it constructs the dialog. The connection
 * state and the action behind the versions button are passed in as arguments, so neither a cloud
 * nor a second window is needed.
 */
#include "app/views/CAboutDlg.h"
#include "data/CLanguage.h"
#include "platform/Profile.h"
#include "support/TestArchive.h"
#include "ui/views/CStaticLink.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CAboutDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady());
        ASSERT_TRUE(texts.Open("Italiano", archive.Databases().m_dbLanguage));
        profile.WriteProfileString("Settings", "Version", "Rel. 3.0.7.1 15-02-2023");
    }

    // The name must belong to an existing label, since the found pointer is used without a check.
    static QString Line(const QDialog& dlg, const char* name) { return dlg.findChild<QLabel*>(name)->text(); }

    TestArchive archive;
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so `dir` has to stand above
    // `profile`, whose file lies inside it.
    Profile profile{dir.filePath("OVU.conf")};
    CLanguage texts;
};

TEST_F(CAboutDlgTest, ShowsReleaseVersionDateAndNotConnected)
{
    CAboutDlg dlg(profile, texts, false, {});
    EXPECT_EQ(dlg.windowTitle(), "Informazioni su OVU");   // the interface language's title
    EXPECT_EQ(Line(dlg, "product"), "OVU Rel. 3.0.7.1 15-02-2023");
    // The match stops after "Date ", which leaves the date itself open.
    EXPECT_TRUE(Line(dlg, "version").startsWith("Rel. 3.0.7.1 15-02-2023 - Internal Release: 2.0.1.0 Date "));
    EXPECT_EQ(Line(dlg, "cloud"), "Non connesso al cloud");
    EXPECT_FALSE(dlg.findChild<QPushButton*>("showVersions")->isEnabled());
    EXPECT_EQ(Line(dlg, "webSite"), "https://www.tessora.example/ovu");   // the demo maker's address
}

TEST_F(CAboutDlgTest, TheLinkIsTheProfilesWebSiteAndNoneWhenItIsEmpty)
{
    profile.WriteProfileString("Settings", "WebSite", "https://ovu.example.org/");
    {
        CAboutDlg dlg(profile, texts, false, {});
        auto* link = dlg.findChild<CStaticLink*>("webSite");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(), "https://ovu.example.org/");
    }
    // An empty entry differs from a missing one. With no entry, as in the first test, the dialog
    // shows its default address; with an empty one it creates no link at all.
    profile.WriteProfileString("Settings", "WebSite", "");
    CAboutDlg dlg(profile, texts, false, {});
    EXPECT_EQ(dlg.findChild<CStaticLink*>("webSite"), nullptr);
}

TEST_F(CAboutDlgTest, TheVersionsButtonHandsTheProgramFileToTheVersionComparison)
{
    QStringList shown;
    // The lambda refers to `dlg` while that is still being constructed. This works because it is
    // called on the click, when the dialog is complete.
    CAboutDlg dlg(profile, texts, true, [&](QWidget* parent, const QString& file) {
        EXPECT_EQ(parent, &dlg);
        shown << file;
    });
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(Line(dlg, "cloud"), "Connesso al cloud");
    QTest::mouseClick(dlg.findChild<QPushButton*>("showVersions"), Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{QCoreApplication::applicationFilePath()});
}

} // namespace
