// Qt's own dialogs in the interface language, as start-up installs it: with the Italian
// interface a file dialog of Qt's own reads "Cerca in:" where the English one reads "Look in:";
// English, Qt's source language, and a language without translations of Qt install nothing.
#include "app/QtTranslations.h"

#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QString LookInLabel()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    return label ? label->text() : QString();
}

} // namespace

TEST(QtTranslationsTest, QtsFileDialogSpeaksTheInterfaceLanguage)
{
    ASSERT_TRUE(QtTranslations::Install(QStringLiteral("Italiano")));
    EXPECT_EQ(LookInLabel(), QStringLiteral("Cerca in:"));
    ASSERT_TRUE(QtTranslations::Install(QStringLiteral("English")));
    EXPECT_EQ(LookInLabel(), QStringLiteral("Look in:"));
}

TEST(QtTranslationsTest, OnlyLanguagesWithQtsOwnTranslationsHaveACode)
{
    EXPECT_EQ(QtTranslations::CodeOf(QStringLiteral("Italiano")), QStringLiteral("it"));
    EXPECT_EQ(QtTranslations::CodeOf(QStringLiteral("italiano")), QStringLiteral("it"));
    EXPECT_TRUE(QtTranslations::CodeOf(QStringLiteral("English")).isEmpty());
    EXPECT_TRUE(QtTranslations::CodeOf(QStringLiteral("Klingon")).isEmpty());
    EXPECT_TRUE(QtTranslations::Install(QStringLiteral("Klingon")));   // Qt keeps its English texts
    EXPECT_EQ(LookInLabel(), QStringLiteral("Look in:"));
}
