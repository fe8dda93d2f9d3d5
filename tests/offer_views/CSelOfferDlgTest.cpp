// The open-offer page on a test archive, driven as a person would: type a filter, click and
// double-click rows, and see which offers it lists and which one it hands over.
#include "offer/SavedOffers.h"
#include "offer/views/CSelOfferDlg.h"
#include "data/CLanguage.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const int kYear = QDate::currentDate().year();

class CSelOfferDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(texts.Open("English", archive.Databases().m_dbLanguage));
        CDBCmdBase& s = Offers();
        abete = SaveOffer(s, {.progr = 1, .progrs = "1", .cliente = "Abete Impianti"});
        shared = SaveOffer(s, {.progr = 2, .progrs = "2", .cliente = "Abbazia", .exportState = 2});
        otherAgency = SaveOffer(s, {.progr = 3, .progrs = "3", .cliente = "Abete Nord", .idAgenzia = 2});
        brien = SaveOffer(s, {.progr = 4, .progrs = "4", .cliente = "O'Brien Ltd"});
        SaveOffer(s, {.anno = kYear - 1, .progr = 9, .progrs = "9", .cliente = "Vecchia"});
        ASSERT_GT(SaveUnit(s, abete, {.riferimento = "Mandata uffici", .sigla = "T10"}), 0);
        ASSERT_GT(SaveUnit(s, abete, {.riferimento = "Ripresa uffici", .sigla = "T08", .posMacchina = 2}), 0);
        ASSERT_GT(SaveUnit(s, brien, {.riferimento = "Pool hall"}), 0);
        ASSERT_GT(SaveUnit(s, shared, {.riferimento = "Shared unit"}), 0);
    }

    CDBCmdBase& Offers() { return archive.Databases().m_dbOfferte; }

    std::unique_ptr<CSelOfferDlg> OpenPage(bool templateMode = false)
    {
        auto page = std::make_unique<CSelOfferDlg>(Offers(), archive.Databases().m_dbTemplate, texts,
                                                   "Rossi", templateMode);
        page->resize(800, 600);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        EXPECT_TRUE(page->Open());
        return page;
    }

    template <class W> static W* Field(QWidget& page, const char* name)
    {
        W* w = page.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static QStringList Column(QWidget& page, const char* grid, int column)
    {
        QAbstractItemModel* model = Field<QTableView>(page, grid)->model();
        QStringList texts;
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, column).data().toString();
        return texts;
    }

    static void ClickRow(QWidget& page, const char* grid, int row, bool twice = false)
    {
        QTableView* view = Field<QTableView>(page, grid);
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        if (twice) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        }
    }

    static void Retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    TestArchive archive;
    CLanguage texts;
    RecordingSink sink;
    qint64 abete = -1, shared = -1, otherAgency = -1, brien = -1;
};

TEST_F(CSelOfferDlgTest, OpensOnTheYearsOffersWithTheUnitsOfTheFirst)
{
    auto page = OpenPage();
    EXPECT_EQ(Column(*page, "offers", 1), (QStringList{"4", "2", "1"}));
    EXPECT_EQ(Column(*page, "offers", 2), (QStringList{"O'Brien Ltd", "Abbazia", "Abete Impianti"}));
    EXPECT_EQ(Column(*page, "units", 0), (QStringList{"Pool hall"}));
    EXPECT_EQ(page->windowTitle(), "Open offer");
}

TEST_F(CSelOfferDlgTest, TypingANumberKeepsTheAgencyAndLockConditions)
{
    auto page = OpenPage();
    QLineEdit* number = Field<QLineEdit>(*page, "number");
    QTest::keyClicks(number, "3");                       // an offer of another agency
    EXPECT_TRUE(Column(*page, "offers", 1).isEmpty());
    EXPECT_TRUE(Column(*page, "units", 0).isEmpty());
    Retype(number, "2");                                 // the shared offer: listed, but refused
    EXPECT_EQ(Column(*page, "offers", 1), (QStringList{"2"}));
    QSignalSpy chosen(page.get(), &CSelOfferDlg::offerChosen);
    EXPECT_FALSE(page->OnOK());
    EXPECT_EQ(chosen.count(), 0);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].contains("remote project"));
    Retype(number, "");
    EXPECT_EQ(Column(*page, "offers", 1), (QStringList{"4", "2", "1"}));
}

TEST_F(CSelOfferDlgTest, TypingAYearAndACustomerNarrowTheList)
{
    auto page = OpenPage();
    Retype(Field<QLineEdit>(*page, "year"), QString::number(kYear - 1));
    EXPECT_EQ(Column(*page, "offers", 1), (QStringList{"9"}));
    Retype(Field<QLineEdit>(*page, "year"), QString::number(kYear));
    QTest::keyClicks(Field<QLineEdit>(*page, "customer"), "ab");
    EXPECT_EQ(Column(*page, "offers", 2), (QStringList{"Abbazia", "Abete Impianti"}));
    Retype(Field<QLineEdit>(*page, "customer"), "o'b");
    EXPECT_EQ(Column(*page, "offers", 2), (QStringList{"O'Brien Ltd"}));
    Retype(Field<QLineEdit>(*page, "customer"), "x' OR '1'='1");
    EXPECT_TRUE(Column(*page, "offers", 2).isEmpty());
    EXPECT_FALSE(page->OnOK());                          // nothing to open: the page stays
}

TEST_F(CSelOfferDlgTest, ClickShowsTheUnitsAndDoubleClickOpensTheOffer)
{
    auto page = OpenPage();
    ClickRow(*page, "offers", 2);
    EXPECT_EQ(Column(*page, "units", 0), (QStringList{"Mandata uffici", "Ripresa uffici"}));
    EXPECT_EQ(Column(*page, "units", 1), (QStringList{"T10", "T08"}));
    ClickRow(*page, "offers", 1);                        // the shared offer: refused, units kept
    EXPECT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(Column(*page, "units", 0), (QStringList{"Mandata uffici", "Ripresa uffici"}));

    QSignalSpy chosen(page.get(), &CSelOfferDlg::offerChosen);
    ClickRow(*page, "offers", 0, true);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toLongLong(), brien);
    EXPECT_EQ(page->IdOffer(), brien);
}

TEST_F(CSelOfferDlgTest, ClickInTheUnitGridKeepsItAndDoubleClickOpensTheCurrentOffer)
{
    auto page = OpenPage();
    ClickRow(*page, "offers", 2);
    ClickRow(*page, "units", 1);
    EXPECT_EQ(Column(*page, "units", 0), (QStringList{"Mandata uffici", "Ripresa uffici"}));
    QSignalSpy chosen(page.get(), &CSelOfferDlg::offerChosen);
    ClickRow(*page, "units", 1, true);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toLongLong(), abete);
}

TEST_F(CSelOfferDlgTest, AUserWithoutOffersSeesEmptyGridsAndCannotTakeOne)
{
    CSelOfferDlg page(Offers(), archive.Databases().m_dbTemplate, texts, "Bianchi", false);
    ASSERT_TRUE(page.Open());
    EXPECT_TRUE(Column(page, "offers", 1).isEmpty());
    EXPECT_TRUE(Column(page, "units", 0).isEmpty());
    EXPECT_FALSE(page.OnOK());
    EXPECT_EQ(page.IdOffer(), -1);
    EXPECT_TRUE(sink.shown.isEmpty());
}

TEST_F(CSelOfferDlgTest, TemplateModeListsTemplatesWithoutFieldsOrUnits)
{
    CDBCmdBase& t = archive.Databases().m_dbTemplate;
    const qint64 alfa = SaveOffer(t, {.progr = 1, .progrs = "TMP1", .oper = "Other", .cliente = "Alfa"});
    SaveOffer(t, {.progr = 2, .progrs = "TMP2", .cliente = "Zeta", .idAgenzia = 5});
    auto page = OpenPage(true);
    EXPECT_EQ(Field<QTableView>(*page, "offers")->model()->columnCount(), 2);
    EXPECT_EQ(Column(*page, "offers", 1), (QStringList{"Zeta", "Alfa"}));
    EXPECT_FALSE(Field<QLineEdit>(*page, "number")->isVisible());
    EXPECT_FALSE(Field<QLineEdit>(*page, "customer")->isVisible());
    EXPECT_FALSE(Field<QTableView>(*page, "units")->isVisible());
    QSignalSpy chosen(page.get(), &CSelOfferDlg::offerChosen);
    ClickRow(*page, "offers", 1, true);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toLongLong(), alfa);
}

TEST_F(CSelOfferDlgTest, AnUnreadableOffersTableRefusesToOpen)
{
    ASSERT_TRUE(Offers().ExecuteSQL("ALTER TABLE OFFERTE RENAME TO OFFERTE_OLD"));
    CSelOfferDlg page(Offers(), archive.Databases().m_dbTemplate, texts, "Rossi", false);
    EXPECT_FALSE(page.Open());
    EXPECT_FALSE(sink.errors.isEmpty());
}

} // namespace
