// The price page of the price sheet as a user drives it on a priced demo unit: the discounts,
// the currency with its rate and an extra price line change the price shown; terms that cannot
// be used are refused with a message and change nothing; OK writes the terms into the unit and
// prices it, extra prices with their cents; Cancel leaves the unit as it was. Also the picture
// of the sheet (written to OVU_SCREENSHOT_DIR when it is set, else to a temporary folder).
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "data/CDatabases.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "pricing/CostDetailGrid.h"
#include "pricing/CurrencyList.h"
#include "pricing/ListPriceRules.h"
#include "pricing/PriceSession.h"
#include "pricing/TransportRegions.h"
#include "pricing/UnitCosting.h"
#include "pricing/views/CDlgPrezzi.h"
#include "pricing/views/CDlgPrezziSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kDollar = 2;              // VALUTE row of the demo archive, rate 1.08
const std::vector<int> kSectionKinds{10, 3, 21};

class PricePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(Unit(), m_archive.Databases().m_dbMacchine, 5, 3000));
        ASSERT_TRUE(Unit().LoadStructurePrices());
        for (int kind : kSectionKinds)
            ASSERT_NE(Unit().AddSection(kind, -1), nullptr) << kind;
        RatedCoils::Adopt(Unit());
        ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the fans chosen as their views would choose them
        ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
        m_before = Unit().GetUnitPrice();
        m_doc.SetModifiedFlag(false);   // the unit as opened
        m_revision = Unit().GetRevision();
        std::vector<CurrencyList::Item> currencies;
        QString error;
        ASSERT_TRUE(CurrencyList::Read(CDatabases::App().m_dbLanguage, currencies, error)) << error.toStdString();
        m_sheet = std::make_unique<CDlgPrezziSheet>(Unit().GetUnitPrice(), PriceDetailReport::Offer{},
                                                    PriceDetailReport::Folders{});
        std::vector<TransportRegions::Item> regions;
        ASSERT_TRUE(TransportRegions::Read(CDatabases::App().m_dbPrezzi, regions, error)) << error.toStdString();
        m_sheet->AddPricePage(m_session, std::move(currencies), regions);
        m_sheet->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_sheet.get()));
    }

    COffer& Unit() { return *m_doc.GetOffer(); }
    CDlgPrezzi& Page() { return *m_sheet->PricePage(); }
    QString Shown(const char* label) { return Page().findChild<QLabel*>(QLatin1String(label))->text(); }
    void Type(const char* edit, const QString& text)
    {
        auto* field = Page().findChild<QLineEdit*>(QLatin1String(edit));
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void Click(const char* button) { QTest::mouseClick(Page().findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton); }
    void AddExtra(const QString& descr, const QString& price)
    {
        Click("addExtra");
        auto* table = Page().findChild<QTableWidget*>(QStringLiteral("extraPrices"));
        table->item(table->rowCount() - 1, 0)->setText(descr);
        table->item(table->rowCount() - 1, 1)->setText(price);
    }
    void ExpectUnitUntouched()
    {
        EXPECT_EQ(Unit().Row().sconto, 0.0);
        EXPECT_EQ(Unit().Row().IDValuta, ListPriceRules::kPriceListCurrency);
        EXPECT_TRUE(Unit().m_aExtraPrices.empty());
        EXPECT_TRUE(Unit().HasPrice());
        EXPECT_EQ(Unit().GetUnitPrice().total, m_before.total);
        EXPECT_EQ(Unit().GetRevision(), m_revision);
        EXPECT_FALSE(m_doc.IsModified());
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    COvuDoc m_doc;
    UnitPrice m_before;
    quint64 m_revision = 0;
    QTemporaryDir m_dumps;
    PriceSession m_session{*m_doc.GetOffer(), m_dumps.path()};
    std::unique_ptr<CDlgPrezziSheet> m_sheet;
};

TEST_F(PricePageTest, OpensWithTheUnitsPrice)
{
    EXPECT_TRUE(Shown("price").startsWith(FormatCurrency(m_before.total))) << Shown("price").toStdString();
    EXPECT_EQ(Shown("netPrice"), FormatCurrency(m_before.netPrice));
    EXPECT_EQ(Page().findChild<QLineEdit*>(QStringLiteral("discount1"))->text(), QStringLiteral("0"));
}

TEST_F(PricePageTest, ComputeShowsTheDiscountedPriceAndKeepsTheUnit)
{
    Type("discount1", QStringLiteral("10"));
    Click("compute");
    const Currency net = ListPriceRules::Discounted(m_before.listPrice, 10.0, 0.0, 0.0);
    EXPECT_EQ(Shown("netPrice"), FormatCurrency(net));
    // The list price shown is the one the net price came from: net / 0.9.
    EXPECT_EQ(Shown("listPrice"), FormatCurrency(ListPriceRules::ListPriceOf(net, 10.0, 0.0, 0.0)));
    ExpectUnitUntouched();
}

struct RefusedCase
{
    const char* name;
    const char* edit;
    const char* text;
};

class PricePageRefusal : public PricePageTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(PricePageRefusal, ComputeAndOkRefuseAndApplyNothing)
{
    Type(GetParam().edit, QString::fromLatin1(GetParam().text));
    Click("compute");
    EXPECT_EQ(m_sink.errors.size(), 1);
    m_sheet->accept();
    EXPECT_EQ(m_sink.errors.size(), 2);
    EXPECT_NE(m_sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(m_sheet->isVisible());
    ExpectUnitUntouched();
}

INSTANTIATE_TEST_SUITE_P(BadInput, PricePageRefusal,
                         ::testing::Values(RefusedCase{"DiscountAboveHundred", "discount1", "120"},
                                           RefusedCase{"DiscountOfHundred", "discount3", "100"},
                                           RefusedCase{"NegativeDiscount", "discount2", "-1"},
                                           RefusedCase{"DiscountNotANumber", "discount1", "ten"},
                                           RefusedCase{"RateZero", "rate", "0"},
                                           RefusedCase{"RateNotANumber", "rate", "x"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PricePageTest, AnExtraPriceThatIsNoNumberIsRefused)
{
    AddExtra(QStringLiteral("Demo extra"), QStringLiteral("12 euro"));
    m_sheet->accept();
    EXPECT_EQ(m_sink.errors.size(), 1);
    ExpectUnitUntouched();
}

TEST_F(PricePageTest, OkWritesTheTermsAndExtraCentsIntoTheUnit)
{
    const Currency extra(1234, 5600);   // typed as the user's locale writes 1234.56
    AddExtra(QStringLiteral("Demo extra"), QLocale().toString(1234.56, 'f', 2));
    Type("discount1", QStringLiteral("10"));
    auto* currency = Page().findChild<QComboBox*>(QStringLiteral("currency"));
    currency->setCurrentIndex(currency->findData(kDollar));
    emit currency->activated(currency->currentIndex());
    EXPECT_EQ(Page().findChild<QLineEdit*>(QStringLiteral("rate"))->text(), QLocale().toString(1.08, 'g', 10));
    m_sheet->accept();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(m_sheet->result(), QDialog::Accepted);
    ASSERT_EQ(Unit().m_aExtraPrices.size(), 1u);
    EXPECT_EQ(Unit().m_aExtraPrices[0].Prezzo, extra);
    EXPECT_EQ(Unit().Row().sconto, 10.0);
    EXPECT_EQ(Unit().Row().IDValuta, kDollar);
    EXPECT_DOUBLE_EQ(Unit().Row().cambio, 1.08);
    ASSERT_TRUE(Unit().HasPrice());
    const Currency net = ListPriceRules::Discounted(m_before.listPrice + extra, 10.0, 0.0, 0.0);
    EXPECT_EQ(Unit().GetUnitPrice().netPrice, net);
    EXPECT_EQ(Unit().GetUnitPrice().total, ListPriceRules::Converted(net, 1.08));
}

TEST_F(PricePageTest, DeliveryTermRegionAndPackingPriceTheTransportAndOkKeepsThem)
{
    auto* delivery = Page().findChild<QComboBox*>(QStringLiteral("deliveryTerm"));
    auto* region = Page().findChild<QComboBox*>(QStringLiteral("region"));
    ASSERT_GT(region->count(), 0);
    delivery->setCurrentIndex(delivery->findData(PriceTerms::kDelivered));
    EXPECT_TRUE(region->isEnabled());
    region->setCurrentIndex(region->findText(QStringLiteral("Sud Italia e isole")));
    Page().findChild<QCheckBox*>(QStringLiteral("packing"))->setChecked(true);
    Click("compute");
    EXPECT_NE(Shown("transport"), FormatCurrency(Currency())) << Shown("transport").toStdString();
    EXPECT_EQ(Unit().Row().Trans.value_or(QString()), m_session.Terms().region);   // a preview keeps the unit

    delivery->setCurrentIndex(delivery->findData(PriceTerms::kExWorks));
    EXPECT_FALSE(region->isEnabled());
    Click("compute");
    EXPECT_EQ(Shown("transport"), FormatCurrency(Currency()));

    m_sheet->accept();
    EXPECT_EQ(Unit().Header().RESA, PriceTerms::kExWorks);
    EXPECT_EQ(Unit().Row().Trans, QStringLiteral("Sud Italia e isole"));   // kept for a later delivery
    EXPECT_EQ(Unit().Row().IMBALLAGGIO, 1);
}

// Outside the Italian program the page prices ex works only: the delivery term is forced and
// neither it nor the region can be chosen; the price shown and the one OK keeps carry no transport.
TEST_F(PricePageTest, WithoutTransportTheTermIsExWorksAndCannotBeChosen)
{
    QTemporaryDir folder;
    Profile english(folder.filePath(QStringLiteral("OVU.conf")));
    EXPECT_TRUE(PriceTerms::OffersTransport(english)) << "Italiano by default";
    english.WriteProfileString(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    ASSERT_FALSE(PriceTerms::OffersTransport(english));

    Unit().EditHeader([&](COfferteRowAccessor& header) { header.RESA = PriceTerms::kDelivered; });
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Trans = QStringLiteral("Sud Italia e isole"); });
    std::vector<CurrencyList::Item> currencies;
    std::vector<TransportRegions::Item> regions;
    QString error;
    ASSERT_TRUE(CurrencyList::Read(CDatabases::App().m_dbLanguage, currencies, error)) << error.toStdString();
    ASSERT_TRUE(TransportRegions::Read(CDatabases::App().m_dbPrezzi, regions, error)) << error.toStdString();
    CDlgPrezziSheet sheet(Unit().GetUnitPrice(), PriceDetailReport::Offer{}, PriceDetailReport::Folders{});
    sheet.AddPricePage(m_session, std::move(currencies), regions, PriceTerms::OffersTransport(english));
    auto* delivery = sheet.PricePage()->findChild<QComboBox*>(QStringLiteral("deliveryTerm"));
    auto* region = sheet.PricePage()->findChild<QComboBox*>(QStringLiteral("region"));
    EXPECT_EQ(delivery->currentData().toInt(), PriceTerms::kExWorks);
    EXPECT_FALSE(delivery->isEnabled());
    EXPECT_FALSE(region->isEnabled());
    EXPECT_EQ(sheet.PricePage()->findChild<QLabel*>(QStringLiteral("transport"))->text(), FormatCurrency(Currency()));
    sheet.accept();
    EXPECT_EQ(Unit().Header().RESA, PriceTerms::kExWorks);
    EXPECT_EQ(Unit().GetUnitPrice().transport, Currency());
}

TEST_F(PricePageTest, ComputeNamesEachSectionWhileItIsPricedThenClearsTheLine)
{
    QStringList named;
    QObject::connect(&Page(), &CDlgPrezzi::ProgressShown, [&named](const QString& section) { named << section; });
    Click("compute");
    QStringList expected;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        expected << Unit().GetSectionAt(i)->GetName();
    EXPECT_EQ(named, expected);
    EXPECT_TRUE(Shown("progress").isEmpty());
}

TEST_F(PricePageTest, CancelKeepsTheUnitAsItWas)
{
    AddExtra(QStringLiteral("Demo extra"), QStringLiteral("50"));
    Type("discount2", QStringLiteral("5"));
    Click("compute");
    EXPECT_NE(Shown("netPrice"), FormatCurrency(m_before.netPrice));
    m_sheet->reject();
    ExpectUnitUntouched();
}

TEST_F(PricePageTest, ComputeWritesTheCostDetailWhenAsked)
{
    Page().findChild<QCheckBox*>(QStringLiteral("writeDetail"))->setChecked(true);
    Click("compute");
    QFile dump(QDir(m_dumps.path()).filePath(QStringLiteral("offerdmp.txt")));   // an unsaved offer
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << m_sink.shown.join("; ").toStdString();
    const QString text = QString::fromUtf8(dump.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Total\t") + CostDetailGrid::AmountText(m_before.total))) << text.toStdString();
    EXPECT_EQ(m_sink.messages.size(), 1);
}

TEST_F(PricePageTest, Screenshot)
{
    AddExtra(QStringLiteral("Demo extra: lifting eyes"), QLocale().toString(85.5, 'f', 2));
    Type("discount1", QStringLiteral("10"));
    Click("compute");
    QTemporaryDir temporary;
    const QString wanted = qEnvironmentVariable("OVU_SCREENSHOT_DIR");
    const QString folder = wanted.isEmpty() ? temporary.path() : wanted;
    const QImage image = m_sheet->grab().toImage();
    EXPECT_GE(image.width(), 600);
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("price-dialog.png"))));
}

} // namespace
