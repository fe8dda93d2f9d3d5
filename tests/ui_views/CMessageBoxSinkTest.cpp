// The message box of a question speaks the interface language: with the Italian table open its
// buttons read "Sì" and "No" (not Qt's "Yes"/"No"), and the answer clicked is the one given.
#include "support/CatalogueArchive.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "ui/views/CMessageBoxSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(CMessageBoxSinkTest, AQuestionsButtonsSpeakTheInterfaceLanguage)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), archive.Databases().m_dbLanguage));
    qunsetenv("OVU_NONINTERACTIVE");
    CMessageBoxSink sink;
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_FALSE(sink.Ask(QStringLiteral("OVU"), QStringLiteral("Salvare le modifiche?"), true));
    EXPECT_TRUE(texts.contains(QStringLiteral("S\u00EC"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("No"))) << texts.join(", ").toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("&Yes")) || texts.contains(QStringLiteral("Yes")));
}

} // namespace
