// The offer information sheet: which fields a save offers for a first unit, a later unit, an
// unsaved unit and a template; the save choice it writes; Cancel and a wrong date leave the
// unit alone; Enter moves on instead of closing.
#include "OfferCommandsFixture.h"

#include "data/CLanguage.h"
#include "offer/views/CInfoOfferSheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

class InfoOfferSheetTest : public OfferCommandsFixture
{
protected:
    std::unique_ptr<CInfoOfferSheet> Sheet(COffer& unit, int mode)
    {
        return std::make_unique<CInfoOfferSheet>(unit, mode, m_archive.Databases(), g_Language,
                                                 QStringLiteral("Italiano"));
    }
    template <class W>
    static W* Field(CInfoOfferSheet& sheet, const char* name)
    {
        W* w = sheet.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace

TEST_F(InfoOfferSheetTest, LaterUnitLocksTheHeaderUntilANewOfferIsChosen)
{
    COffer unit;
    unit.m_bNewOffer = false;
    unit.SetRowKey(12);
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.POSMACCHINA = 2; });
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveMode);
    EXPECT_TRUE(Field<QRadioButton>(*sheet, "modifyUnit")->isChecked());
    for (const char* name : {"customer", "customerReference", "attention", "commissionYear"})
        EXPECT_FALSE(Field<QWidget>(*sheet, name)->isEnabled()) << name;
    EXPECT_FALSE(Field<QWidget>(*sheet, "subcontractor")->isEnabled());
    EXPECT_TRUE(Field<QWidget>(*sheet, "unitReference")->isEnabled());

    Field<QRadioButton>(*sheet, "newOffer")->setChecked(true);
    for (const char* name : {"customer", "customerReference", "attention"})
        EXPECT_TRUE(Field<QWidget>(*sheet, name)->isEnabled()) << name;
    sheet->accept();
    EXPECT_TRUE(unit.m_bNewOffer);
    EXPECT_TRUE(unit.m_bNewUnit);
}

TEST_F(InfoOfferSheetTest, UnsavedUnitOfASavedOfferBecomesANewUnit)
{
    COffer unit;
    unit.m_bNewOffer = false;
    unit.SetRowKey(-1);
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveMode);
    EXPECT_FALSE(Field<QRadioButton>(*sheet, "modifyUnit")->isEnabled());
    EXPECT_TRUE(Field<QRadioButton>(*sheet, "newUnit")->isChecked());
    sheet->accept();
    EXPECT_FALSE(unit.m_bNewOffer);
    EXPECT_TRUE(unit.m_bNewUnit);
}

TEST_F(InfoOfferSheetTest, TemplateSaveHasOnePageWithTheTemplateFields)
{
    COffer unit;
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveTemplateMode);
    EXPECT_EQ(sheet->findChild<QTabWidget*>()->count(), 1);
    EXPECT_EQ(sheet->Page2(), nullptr);
    for (const char* name : {"customerReference", "place", "attention", "count", "commissionNumber", "commissionYear"})
        EXPECT_TRUE(Field<QWidget>(*sheet, name)->isHidden()) << name;
    EXPECT_FALSE(Field<QWidget>(*sheet, "customer")->isHidden());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Template information"));
}

TEST_F(InfoOfferSheetTest, CancelLeavesTheUnitUnchanged)
{
    COffer unit;
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Before"); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Validita = QStringLiteral("30 days"); });
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveMode);
    Field<QLineEdit>(*sheet, "customer")->setText(QStringLiteral("After"));
    Field<QLineEdit>(*sheet, "validity")->setText(QStringLiteral("never"));
    sheet->reject();
    EXPECT_EQ(unit.Header().Cliente, QStringLiteral("Before"));
    EXPECT_EQ(unit.Row().Validita, QStringLiteral("30 days"));
}

TEST_F(InfoOfferSheetTest, DateThatIsNoDateKeepsTheSheetOpen)
{
    COffer unit;
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Before"); });
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveMode);
    Field<QLineEdit>(*sheet, "customer")->setText(QStringLiteral("After"));
    Field<QLineEdit>(*sheet, "date")->clear();
    sheet->accept();
    EXPECT_NE(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(m_sink.messages.size(), 1);
    EXPECT_EQ(unit.Header().Cliente, QStringLiteral("Before"));
}

TEST_F(InfoOfferSheetTest, SubcontractorAndTransportRegionComeFromTheirTables)
{
    COffer unit;
    unit.EditHeader([&](COfferteRowAccessor& header) { header.CComm = 2; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Trans = QStringLiteral("Centro Italia"); });
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveMode);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(Field<QComboBox>(*sheet, "subcontractor")->currentText(), QStringLiteral("Demo Lamiere Sud"));
    EXPECT_EQ(Field<QComboBox>(*sheet, "transportRegion")->currentText(), QStringLiteral("Centro Italia"));
    sheet->accept();
    EXPECT_EQ(unit.Header().CComm, 2);
    EXPECT_EQ(unit.Row().Trans.value_or(QString()), QStringLiteral("Centro Italia"));

    auto english = std::make_unique<CInfoOfferSheet>(unit, CInfoOfferSheet::SaveMode, m_archive.Databases(),
                                                     g_Language, QStringLiteral("English"));
    EXPECT_EQ(english->findChild<QComboBox*>(QStringLiteral("transportRegion")), nullptr);
}

TEST_F(InfoOfferSheetTest, EnterMovesToTheNextFieldInsteadOfClosing)
{
    COffer unit;
    auto sheet = Sheet(unit, CInfoOfferSheet::SaveMode);
    sheet->show();
    QLineEdit* customer = Field<QLineEdit>(*sheet, "customer");
    customer->setFocus();
    QTest::keyClick(customer, Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_NE(sheet->focusWidget(), customer);
}
