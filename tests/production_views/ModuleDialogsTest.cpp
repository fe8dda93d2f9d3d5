// The module dialogs through their widgets: the module size confirmed or refused, the walls
// written only on OK.
#include "data/CLanguage.h"
#include "production/ProductionLimits.h"
#include "production/views/CDlgDimModulo.h"
#include "production/views/CDlgPannModulo.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "DialogInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ModuleDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        m_module.width = 1000.0;
        m_module.height = 1000.0;
        m_module.length = 1500.0;
        m_module.startProfile = 40.0;
    }

    CDlgDimModulo* Open(bool lengthEditable = false)
    {
        m_dialog = std::make_unique<CDlgDimModulo>(m_module, 50.0, lengthEditable, ProductionLimits::kModuleHeightLimit,
                                                   ProductionLimits::kLongPiece);
        return m_dialog.get();
    }

    TestArchive m_archive;
    RecordingSink m_sink;
    infoPannelliSezione m_module;
    std::unique_ptr<CDlgDimModulo> m_dialog;
};

TEST_F(ModuleDialogsTest, AModuleOf2500By2700IsKeptOnlyWhenConfirmed)
{
    CDlgDimModulo& dialog = *Open();
    EXPECT_FALSE(Child<QLineEdit>(dialog, "length")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "posX")->isEnabled());
    Type(Child<QLineEdit>(dialog, "base"), QStringLiteral("2500"));
    Type(Child<QLineEdit>(dialog, "height"), QStringLiteral("2700"));
    m_sink.answers = {false, true};
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_module.width, 1000.0);   // No: nothing changed
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_sink.questions.size(), 2);
    EXPECT_EQ(m_module.width, 2500.0 - 80.0);
    EXPECT_EQ(m_module.height, 2700.0);
}

TEST_F(ModuleDialogsTest, ABaseOfZeroIsRefusedWithAMessage)
{
    CDlgDimModulo& dialog = *Open(true);
    EXPECT_TRUE(Child<QLineEdit>(dialog, "length")->isEnabled());
    Type(Child<QLineEdit>(dialog, "base"), QStringLiteral("0"));
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_sink.messages.size(), 1);
    EXPECT_EQ(m_module.width, 1000.0);
}

TEST_F(ModuleDialogsTest, WallsAreWrittenOnOkAndLeftAloneOnCancel)
{
    const auto before = m_module.wallShown;
    {
        CDlgPannModulo dialog(m_module);
        EXPECT_EQ(Child<QCheckBox>(dialog, "wall1")->isChecked(), before[0]);
        Child<QCheckBox>(dialog, "wall1")->click();
        Child<QPushButton>(dialog, "cancel")->click();
    }
    EXPECT_EQ(m_module.wallShown, before);
    CDlgPannModulo dialog(m_module);
    Child<QCheckBox>(dialog, "wall1")->click();
    Child<QCheckBox>(dialog, "wall6")->click();
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_TRUE(m_module.wallShown[0]);
    EXPECT_FALSE(m_module.wallShown[5]);
}

} // namespace
