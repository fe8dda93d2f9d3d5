// The print commands as the user reaches them from the frame: the unit's data sheet printed to a
// PDF file in the PDF folder, the whole offer of two saved units with its price summary (the
// unit in memory stays the one the user works on), the preview shown instead of a file, an
// existing file replaced only when the user says so; the information sheet in its print modes
// offers the print options and no save choice; the print-all dialog's discounts go to the
// printed units only; the standard print command prints the last preview again; the price
// detail button recalculates and prices the unit, then previews its price detail; a stacked
// unit's wheel prints in both of its modules, a long plate's piece after its split its own sheet;
// the Options name the file when asked to and give
// the page margins.
#include "OfferCommandsFixture.h"
#include "support/ExternalReader.h"
#include "support/DemoUnitSize.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/CoilEngine.h"
#include "support/RecoveryModulePages.h"
#include "support/SelectedRecoveries.h"

#include "app/PrintedModules.h"
#include "app/views/CPrintCommands.h"
#include "data/CLanguage.h"
#include "offer/DefaultTerms.h"
#include "offer/UnitRowRules.h"
#include "offer/views/CInfoOfferPage2.h"
#include "offer/views/CInfoOfferSheet.h"
#include "offer/views/CPrintOptionsBox.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "pricing/UnitCosting.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "platform/report/ReportDocument.h"
#include "ui/OvuMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>

namespace {

class PrintCommandsTest : public OfferCommandsFixture
{
protected:
    void SetUp() override
    {
        OfferCommandsFixture::SetUp();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        m_print = new CPrintCommands(*m_frame, *m_doc, m_archive.Databases(), QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
        m_print->SetChoiceDialog([this](COffer&, bool wholeOffer, bool preview, QWidget*) {
            m_asked.push_back({wholeOffer, preview});
            return m_choices;
        });
        m_print->SetPreview([this](const ReportDocument& doc, QWidget*) { m_previewRows = doc.grid.RowCount(); });
        m_choices->language = QStringLiteral("English");
        m_choices->exportPdf = true;
    }

    void MakeRatedUnit(const QString& reference)
    {
        MakeUnit(reference);
        PriceRated();
    }

    // The coils rated and the unit priced, as the print commands are offered for a priced unit.
    void PriceRated()
    {
        RatedCoils::Adopt(Unit());
        ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the fans chosen as their views would choose them
        ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
        m_frame->UpdateCommandStates();
    }

    // The recoveries chosen as their views would choose them, the sections checked and the unit
    // priced.
    void PriceRecoveries()
    {
        Unit().ValidateSections(true);
        ASSERT_TRUE(SelectedRecoveries::Adopt(Unit()));
        Unit().ValidateSections(false);
        ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
        m_frame->UpdateCommandStates();
    }

    // The unit's data sheet printed from the frame, and what it shows of `recovery`, whose whole
    // sheet stands in module `home`; empty pages when nothing was printed.
    RecoveryModulePages PrintedRecoveryPages(const CRecuperatoreSect& recovery, int home)
    {
        EXPECT_TRUE(m_frame->Commands().Execute(ID_FILE_PRINT));
        EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
        const QString path = m_print->LastFile();
        if (!QFileInfo::exists(path)) {
            ADD_FAILURE() << "no data sheet: " << m_sink.shown.join("; ").toStdString();
            return {};
        }
        return RecoveryModulePages::In(PdfText(path), recovery, home);
    }

    QString PdfText(const QString& path) const
    {
        return ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    }

    CPrintCommands* m_print = nullptr;   // a child of the frame
    std::optional<PrintChoices> m_choices = PrintChoices{};
    std::vector<std::pair<bool, bool>> m_asked;   // whole offer, preview
    int m_previewRows = -1;
};

TEST_F(PrintCommandsTest, PrintCommandWritesTheUnitsDataSheetIntoThePdfFolder)
{
    MakeRatedUnit(QStringLiteral("Roof unit"));
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_PRINT));
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_FALSE(m_asked[0].first);
    const QString path = m_print->LastFile();
    ASSERT_TRUE(QFileInfo::exists(path)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(path.contains(QStringLiteral("/PDF/"))) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("Roof unit.PDF"))) << path.toStdString();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Roof unit")));
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        EXPECT_TRUE(text.contains(Unit().GetSectionAt(i)->GetStoredText()));
    EXPECT_FALSE(text.contains(QStringLiteral("Price summary")));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The coils' geometry is always printed for a Eurovent unit; for others as the user chose it.
TEST_F(PrintCommandsTest, AEuroventUnitPrintsWithTheGeometryShown)
{
    MakeRatedUnit(QStringLiteral("Plain unit"));
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    Unit().SetGeometryShown(false);
    ASSERT_TRUE(m_print->PrintUnit(false)) << m_sink.shown.join("; ").toStdString();
    EXPECT_FALSE(Unit().IsGeometryShown());
    m_choices->showGeometry = true;
    m_sink.answers = {true};
    ASSERT_TRUE(m_print->PrintUnit(false)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Unit().IsGeometryShown());
    m_choices->showGeometry = false;
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    m_sink.answers = {true};
    ASSERT_TRUE(m_print->PrintUnit(false)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Unit().IsGeometryShown());
}

TEST_F(PrintCommandsTest, PreviewShowsTheReportAndWritesNoFile)
{
    MakeRatedUnit(QStringLiteral("Roof unit"));
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(m_asked.at(0).second);
    EXPECT_GT(m_previewRows, 0);
    EXPECT_TRUE(m_print->LastFile().isEmpty());
}

// With the Options' "ask the file name" the user names the file, the proposed name offered, and
// the print goes where the user said; the preview takes the Options' page margins.
TEST_F(PrintCommandsTest, TheOptionsAskTheFileNameAndGiveThePageMargins)
{
    MakeRatedUnit(QStringLiteral("Roof unit"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("Named by the user.PDF"));
    QStringList proposed;
    m_print->SetFileNameDialog([&](const QString& name, QWidget*) {
        proposed << name;
        return chosen;
    });
    Profile& profile = Profile::App();
    const QString options = QStringLiteral("Options");
    profile.WriteProfileInt(options, QStringLiteral("ASKNAME"), 1);
    const bool printed = m_frame->Commands().Execute(ID_FILE_PRINT);
    profile.Remove(options, QStringLiteral("ASKNAME"));
    ASSERT_TRUE(printed);
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_TRUE(proposed[0].endsWith(QStringLiteral("Roof unit.PDF"))) << proposed[0].toStdString();
    EXPECT_EQ(m_print->LastFile(), chosen);
    EXPECT_TRUE(QFileInfo(chosen).size() > 0);

    ReportDocument::Margins shown;
    m_print->SetPreview([&shown](const ReportDocument& doc, QWidget*) { shown = doc.margins; });
    const std::array<QString, 4> keys{QStringLiteral("TopMargin"), QStringLiteral("LeftMargin"),
                                      QStringLiteral("BottomMargin"), QStringLiteral("RightMargin")};
    for (size_t i = 0; i < keys.size(); ++i)
        profile.WriteProfileInt(options, keys[i], 11 + static_cast<int>(i));
    const bool previewed = m_frame->Commands().Execute(ID_FILE_PRINT_PREVIEW);
    for (const QString& key : keys)
        profile.Remove(options, key);
    ASSERT_TRUE(previewed);
    EXPECT_EQ(shown.top, 11.0);
    EXPECT_EQ(shown.left, 12.0);
    EXPECT_EQ(shown.bottom, 13.0);
    EXPECT_EQ(shown.right, 14.0);
    EXPECT_EQ(proposed.size(), 1);   // nobody is asked for a preview's file name
}

// The next print offers the options of the last one: the unit's print sheet, as the preview
// command opens it, comes up with the language and the switches the user chose the time before.
TEST_F(PrintCommandsTest, TheNextPrintOffersTheOptionsOfTheLastOne)
{
    MakeRatedUnit(QStringLiteral("Roof unit"));
    CPrintCommands commands(*m_frame, *m_doc, m_archive.Databases(), QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
    commands.SetPreview([](const ReportDocument&, QWidget*) {});
    const auto onSheet = [](std::function<void(CInfoOfferSheet&)> act) {
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* sheet = qobject_cast<CInfoOfferSheet*>(QApplication::activeModalWidget());
            if (!sheet) {
                ADD_FAILURE() << "no print sheet";
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            act(*sheet);
        });
    };
    const auto prices = [](CInfoOfferSheet& sheet) { return sheet.findChild<QCheckBox*>(QStringLiteral("prices")); };
    const auto language = [](CInfoOfferSheet& sheet) { return sheet.findChild<QComboBox*>(QStringLiteral("printLanguage")); };
    onSheet([&](CInfoOfferSheet& sheet) {
        ASSERT_TRUE(prices(sheet) && language(sheet));
        EXPECT_TRUE(prices(sheet)->isChecked());
        prices(sheet)->setChecked(false);
        language(sheet)->setCurrentText(QStringLiteral("Italiano"));
        sheet.accept();
    });
    EXPECT_TRUE(commands.PrintUnit(true));
    bool pricesOffered = true;
    QString languageOffered;
    onSheet([&](CInfoOfferSheet& sheet) {
        ASSERT_TRUE(prices(sheet) && language(sheet));
        pricesOffered = prices(sheet)->isChecked();
        languageOffered = language(sheet)->currentText();
        sheet.reject();
    });
    EXPECT_FALSE(commands.PrintUnit(true));
    EXPECT_FALSE(pricesOffered);
    EXPECT_EQ(languageOffered, QStringLiteral("Italiano"));
    Profile& profile = Profile::App();
    for (const char* key : {"StampaLang", "StampaPrezzi", "StampaDiagramma", "StampaDisegno", "StampaRiepilogo",
                            "StampaSoloRiepilogo", "StampaPDF", "StampaRTF", "StampaGeometria",
                            "StampaDisegnoProduzione", "SalvaDisegnoProduzione"})
        profile.Remove(QStringLiteral("Options"), QString::fromLatin1(key));
}

TEST_F(PrintCommandsTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    MakeRatedUnit(QStringLiteral("Replaced unit"));
    ASSERT_TRUE(m_print->PrintUnit(false));
    const QString path = m_print->LastFile();
    const QDateTime written = QFileInfo(path).lastModified();
    m_sink.answers = {false};
    EXPECT_FALSE(m_print->PrintUnit(false));
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    m_sink.answers = {true};
    EXPECT_TRUE(m_print->PrintUnit(false)) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(m_print->LastFile(), path);
}

TEST_F(PrintCommandsTest, WholeOfferHoldsBothUnitsAndThePriceSummaryAndKeepsTheUnitInMemory)
{
    // Filter and fan: units that price again as they are read back, without a coil rating.
    ASSERT_TRUE(DemoUnitSize::Choose(Unit(), m_archive.Databases().m_dbMacchine, 2, 1400));
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("Unit A"); });
    Unit().EditRow([](COfferteRigheRowAccessor& row) { UnitRowRules::ApplyLoadRules(row); });
    Unit().UpdateFaceVelocities();
    for (int kind : {10, 21})
        ASSERT_NE(m_doc->AddSection(kind, -1), nullptr) << "kind " << kind;
    PriceRated();
    ASSERT_TRUE(SaveThroughCommand());
    const int idOffer = Unit().Header().IDOffer;
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("Unit B"); });
    m_sheetEdits.insert(QStringLiteral("unitReference"), QStringLiteral("Unit B"));
    ASSERT_TRUE(SaveThroughCommand(QStringLiteral("newUnit")));
    m_sheetEdits.remove(QStringLiteral("unitReference"));
    ASSERT_TRUE(m_commands->OnFileOpen(idOffer));
    PriceRated();
    const int current = Unit().Row().IDOfferRighe;
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRINT_COMPLETE_OFFER));
    EXPECT_TRUE(m_asked.at(0).first);
    const QString path = m_print->LastFile();
    ASSERT_TRUE(QFileInfo::exists(path)) << m_sink.shown.join("; ").toStdString();
    const QString text = PdfText(path);
    for (const QString& part : {QStringLiteral("Unit A"), QStringLiteral("Unit B"), QStringLiteral("Price summary"),
                                QStringLiteral("Total")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_EQ(Unit().Row().IDOfferRighe, current);
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Unit A"));
}

// The sample offer of the demo archive (made by the program itself) prints whole through
// "Stampa offerta completa": every unit with its data sheet and the price summary; opened again
// it prints the same text, every figure as it was.
// The sample offer prints whole and the same when opened again; every unit, saved through the
// Save command and reopened, is the same unit: each opens priced at the price it was saved
// with, valid, with nothing to calculate or choose again and no warning, and the offer printed
// again is the same text, every price line and every figure.
TEST_F(PrintCommandsTest, TheSampleOfferPrintsWholeAndTheSameOnceSavedAndReopened)
{
    ASSERT_TRUE(CoilEngine::Load());   // the makers' engines, as start-up loads them
    ASSERT_EQ(m_archive.StoreSampleOffer(), QString());
    m_choices->summary = true;
    const auto printed = [this] {
        m_doc->ReplaceOffer(nullptr);
        EXPECT_TRUE(m_commands->OnFileOpen(1)) << m_sink.shown.join("; ").toStdString();
        m_sink.answers = {true};   // replace the file of the first print
        EXPECT_TRUE(m_frame->Commands().Execute(ID_PRINT_COMPLETE_OFFER));
        // The footer prints the time of the print to the minute; two prints a minute apart
        // differ only there.
        static const QRegularExpression printTime(QStringLiteral("\\d{1,2}-\\d{1,2}-\\d{4}\\s+\\d{1,2}:\\d{1,2}"));
        return QFileInfo::exists(m_print->LastFile()) ? PdfText(m_print->LastFile()).replace(printTime, QStringLiteral("<printed>"))
                                                      : QString();
    };
    const QString first = printed();
    ASSERT_FALSE(first.isEmpty()) << m_sink.shown.join("; ").toStdString();
    for (const RigheOffertaS& row : Unit().m_unitRows)
        EXPECT_TRUE(first.contains(row.Riferimento.left(30))) << row.Riferimento.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Price summary")));
    EXPECT_EQ(printed(), first);

    m_sink.shown.clear();
    ASSERT_TRUE(m_commands->OnFileOpen(1));
    QComboBox* units = m_frame->OfferCombo();
    ASSERT_EQ(units->count(), 4);
    for (int i = 0; i < units->count(); ++i) {
        if (i > 0) {
            ASSERT_TRUE(m_commands->OnOfferComboSelChange(i)) << m_sink.shown.join("; ").toStdString();
        }
        const std::string name = units->itemText(i).toStdString();
        ASSERT_TRUE(Unit().HasPrice()) << name << ": " << Unit().GetUnitPrice().error.toStdString();
        EXPECT_TRUE(Unit().AllSectionsValid()) << name;
        EXPECT_EQ(CurrencyToDouble(Unit().GetUnitPrice().total), Unit().Row().PREZZOPREC) << name;
        ASSERT_TRUE(SaveThroughCommand(QStringLiteral("modifyUnit"))) << name << ": " << m_sink.shown.join("; ").toStdString();
    }
    const QString again = printed();
    const QStringList priceLines = first.split(QLatin1Char('\n')).filter(QStringLiteral("€"));
    EXPECT_GT(priceLines.size(), 20);
    for (const QString& line : priceLines)
        EXPECT_TRUE(again.contains(line)) << line.toStdString();
    EXPECT_EQ(again, first) << "every printed figure and text";
    EXPECT_TRUE(m_sink.messages.filter(QStringLiteral("again")).isEmpty()) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(PrintCommandsTest, CancelledOptionsPrintNothing)
{
    MakeRatedUnit(QStringLiteral("Roof unit"));
    m_choices.reset();
    EXPECT_FALSE(m_print->PrintUnit(false));
    EXPECT_TRUE(m_print->LastFile().isEmpty());
}

TEST_F(PrintCommandsTest, InformationSheetInPrintModeOffersThePrintOptionsAndNoSaveChoice)
{
    MakeUnit(QStringLiteral("Roof unit"));
    CInfoOfferSheet sheet(Unit(), CInfoOfferSheet::PrintMode, m_archive.Databases(), g_Language, QStringLiteral("English"));
    PrintChoices initial;
    initial.language = QStringLiteral("English");
    sheet.AddPrintPage(initial, {QStringLiteral("Italiano"), QStringLiteral("English")}, true, true);
    EXPECT_TRUE(sheet.findChild<QRadioButton*>(QStringLiteral("newOffer"))->isHidden());
    sheet.findChild<QCheckBox*>(QStringLiteral("exportPdf"))->setChecked(true);
    sheet.findChild<QCheckBox*>(QStringLiteral("exportRtf"))->setChecked(true);   // one file output at a time
    sheet.findChild<QCheckBox*>(QStringLiteral("prices"))->setChecked(false);
    sheet.findChild<QCheckBox*>(QStringLiteral("cadSheet"))->setChecked(true);
    sheet.findChild<QComboBox*>(QStringLiteral("printLanguage"))->setCurrentText(QStringLiteral("Italiano"));
    const bool newOffer = Unit().m_bNewOffer;
    sheet.accept();
    const PrintChoices chosen = sheet.Choices();
    EXPECT_EQ(chosen.GetOutput(), PrintChoices::Output::Rtf);
    EXPECT_FALSE(chosen.exportPdf);
    EXPECT_FALSE(chosen.prices);
    EXPECT_TRUE(chosen.cadSheet);
    EXPECT_FALSE(chosen.saveCadSheet);
    EXPECT_EQ(chosen.language, QStringLiteral("Italiano"));
    EXPECT_EQ(Unit().m_bNewOffer, newOffer);


    CInfoOfferSheet preview(Unit(), CInfoOfferSheet::PreviewMode, m_archive.Databases(), g_Language, QStringLiteral("English"));
    preview.AddPrintPage(initial, {QStringLiteral("English")}, true, true);
    EXPECT_TRUE(preview.findChild<QCheckBox*>(QStringLiteral("exportPdf"))->isHidden());
}

// Hand calculation: 10 % off the unit's price is 0.9 of it; the unit in memory keeps its own
// discounts, its own price and its revision after the print: printing is no change of the unit.
TEST_F(PrintCommandsTest, WholeOfferDiscountsGoToThePrintedUnitsOnly)
{
    MakeRatedUnit(QStringLiteral("Discounted unit"));
    const Currency own = Unit().GetUnitPrice().total;
    const double ownDiscount = Unit().Row().sconto;
    const quint64 revision = Unit().GetRevision();
    const bool modified = m_doc->IsModified();
    m_choices->summary = true;
    m_choices->discounts = std::array<double, 3>{10.0, 0.0, 0.0};
    m_sink.answers = {true};   // the same file name an earlier print of the run may have left: replace it
    ASSERT_TRUE(m_print->PrintAllOffer(false)) << m_sink.shown.join("; ").toStdString();
    const QString text = PdfText(m_print->LastFile());
    EXPECT_TRUE(text.contains(FormatCurrency(MultiplyCurrency(own, 0.9)))) << text.toStdString();
    EXPECT_FALSE(text.contains(FormatCurrency(own))) << text.toStdString();
    EXPECT_EQ(Unit().Row().sconto, ownDiscount);
    EXPECT_EQ(Unit().GetUnitPrice().total, own);
    EXPECT_TRUE(Unit().HasPrice());
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_EQ(m_doc->IsModified(), modified) << "a print asks for no save";
}

TEST_F(PrintCommandsTest, StandardPrintCommandPrintsTheLastPreviewAgain)
{
    MakeRatedUnit(QStringLiteral("Reprinted unit"));
    EXPECT_FALSE(m_print->Reprint());
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(m_print->LastFile().isEmpty());
    ASSERT_TRUE(m_frame->Commands().Execute(ID_STD_FILE_PRINT));
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_FALSE(m_asked[1].first);
    EXPECT_FALSE(m_asked[1].second);
    EXPECT_TRUE(QFileInfo::exists(m_print->LastFile())) << m_sink.shown.join("; ").toStdString();
}

TEST_F(PrintCommandsTest, PriceDetailButtonPricesTheUnitAndPreviewsItsDetail)
{
    MakeRatedUnit(QStringLiteral("Detailed unit"));
    Unit().InvalidatePrice();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_RECALC_PRICE_DETAIL)) << m_sink.errors.join("; ").toStdString();
    EXPECT_TRUE(Unit().HasPrice()) << "the unit is priced again before its detail";
    EXPECT_TRUE(m_asked.empty()) << "the price detail asks no print options";
    EXPECT_GT(m_previewRows, 0);
    EXPECT_TRUE(m_print->LastFile().isEmpty());
    ASSERT_TRUE(m_frame->Commands().Execute(ID_STD_FILE_PRINT));
    const QString path = m_print->LastFile();
    ASSERT_TRUE(QFileInfo::exists(path)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(path.contains(QStringLiteral("/PDF/"))) << path.toStdString();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(FormatCurrency(Unit().GetUnitPrice().total))) << text.toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The discounts are offered with the summary only; taking the summary off clears the first one;
// discounts left at 0 give none, so each unit keeps its own.
TEST_F(PrintCommandsTest, PrintAllDialogOffersTheDiscountsWithTheSummary)
{
    PrintChoices initial;
    initial.language = QStringLiteral("English");
    CPrintOptionsBox box(initial, {QStringLiteral("English")}, CPrintOptionsBox::Offered{true, true, true}, g_Language);
    auto* summary = box.findChild<QCheckBox*>(QStringLiteral("summary"));
    auto* first = box.findChild<QDoubleSpinBox*>(QStringLiteral("discount1"));
    auto* third = box.findChild<QDoubleSpinBox*>(QStringLiteral("discount3"));
    ASSERT_TRUE(summary && first && third);
    summary->setChecked(false);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(box.Choices().discounts.has_value());
    summary->setChecked(true);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(box.Choices().discounts.has_value());
    first->setValue(5.0);
    third->setValue(2.5);
    ASSERT_TRUE(box.Choices().discounts.has_value());
    EXPECT_EQ((*box.Choices().discounts)[0], 5.0);
    EXPECT_EQ((*box.Choices().discounts)[2], 2.5);
    summary->setChecked(false);
    EXPECT_EQ(first->value(), 0.0);
    EXPECT_EQ(third->value(), 2.5);
    EXPECT_FALSE(box.Choices().discounts.has_value());
}

// A unit not saved yet shows the default terms of the print language chosen on the sheet; terms
// the user changed stay as typed.
TEST_F(PrintCommandsTest, PrintLanguageOnTheSheetBringsItsDefaultTermsToANewUnit)
{
    MakeUnit(QStringLiteral("New unit"));
    ASSERT_EQ(Unit().Row().IDOfferRighe, -1);
    CLanguage english;
    CLanguage italian;
    ASSERT_TRUE(english.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    ASSERT_TRUE(italian.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    ASSERT_NE(english.GetText(25060), italian.GetText(25060));
    Unit().SetDefaultTerms(DefaultTerms::Of(english));
    CInfoOfferSheet sheet(Unit(), CInfoOfferSheet::PrintMode, m_archive.Databases(), g_Language, QStringLiteral("English"));
    PrintChoices initial;
    initial.language = QStringLiteral("English");
    sheet.AddPrintPage(initial, {QStringLiteral("Italiano"), QStringLiteral("English")}, true, true);
    auto* language = sheet.findChild<QComboBox*>(QStringLiteral("printLanguage"));
    language->setCurrentText(QStringLiteral("Italiano"));
    EXPECT_EQ(sheet.Page2()->Terms(), DefaultTerms::Of(italian));
    auto* validity = sheet.Page2()->findChild<QLineEdit*>(QStringLiteral("validity"));
    ASSERT_NE(validity, nullptr);
    validity->setText(QStringLiteral("Valid until Friday"));
    language->setCurrentText(QStringLiteral("English"));
    EXPECT_EQ(validity->text(), QStringLiteral("Valid until Friday"));
    sheet.accept();
    EXPECT_EQ(Unit().Row().Validita, QStringLiteral("Valid until Friday"));
    EXPECT_EQ(Unit().Row().Pagamento, italian.GetText(25100));
}

TEST_F(PrintCommandsTest, ThePrintPageOffersTheGeometryOptionAndFixesItForAEuroventUnit)
{
    MakeUnit(QStringLiteral("Roof unit"));
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    CInfoOfferSheet sheet(Unit(), CInfoOfferSheet::PrintMode, m_archive.Databases(), g_Language, QStringLiteral("English"));
    sheet.AddPrintPage(PrintChoices{}, {QStringLiteral("English")}, true, true);
    auto* geometry = sheet.findChild<QCheckBox*>(QStringLiteral("showGeometry"));
    ASSERT_NE(geometry, nullptr);
    EXPECT_FALSE(geometry->isHidden());
    EXPECT_TRUE(geometry->isEnabled());
    geometry->setChecked(true);
    EXPECT_TRUE(sheet.Choices().showGeometry);

    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    CInfoOfferSheet eurovent(Unit(), CInfoOfferSheet::PrintMode, m_archive.Databases(), g_Language, QStringLiteral("English"));
    eurovent.AddPrintPage(PrintChoices{}, {QStringLiteral("English")}, true, true);
    auto* fixed = eurovent.findChild<QCheckBox*>(QStringLiteral("showGeometry"));
    EXPECT_TRUE(fixed->isChecked());
    EXPECT_FALSE(fixed->isEnabled());
}

// A stacked unit's wheel stands in the return part's module above and in its casing piece in
// the supply part below: the unit's data sheet, printed from the frame, shows it in both, its
// reduced sheet above and its whole sheet, description and only price below.
TEST_F(PrintCommandsTest, AStackedWheelPrintsInBothOfItsModulesPricedOnce)
{
    COffer& unit = Unit();
    unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 4000));
    unit.EditRow([](COfferteRigheRowAccessor& row) {
        row.Riferimento = QStringLiteral("Stacked wheel");
        row.verticale = 1;
    });
    const CRecuperatoreSect* wheel = nullptr;
    for (int kind : {kCellFilter, kInspection, kRotaryRecovery, kInspection, kCellFilter}) {
        CBaseSect* section = m_doc->AddSection(kind, -1);
        ASSERT_NE(section, nullptr) << kind;
        if (kind == kRotaryRecovery)
            wheel = dynamic_cast<const CRecuperatoreSect*>(section);
    }
    ASSERT_NE(wheel, nullptr);
    PriceRecoveries();
    int home = 0;
    for (const PrintedModule& module : PrintedModules::Of(unit))
        if (!module.upperLine && std::count(module.sections.begin(), module.sections.end(), wheel->GetPosition()) > 0)
            home = module.number;
    ASSERT_GT(home, 0);

    const RecoveryModulePages pages = PrintedRecoveryPages(*wheel, home);
    EXPECT_EQ(pages.titles, 2);
    EXPECT_EQ(pages.pricedTitles, 1);
    EXPECT_EQ(pages.reducedSheets, 1);
    EXPECT_EQ(pages.wholeSheets, 1);
    EXPECT_EQ(pages.notes, 1);
}

// A long plate on a wide unit (DEMO 18, 2530 mm wide, at 20000 m³/h both ways) with its
// recirculation damper at its end is split before the damper: the casing piece after the split
// on the lower line stays a module of its own and prints the sheet of that piece (its outlets),
// the upper line the reduced sheet, the module before the split the whole sheet, description and
// the only price.
TEST_F(PrintCommandsTest, ALongPlatesPieceAfterItsSplitPrintsItsOwnSheet)
{
    COffer& unit = Unit();
    unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 20000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 18, 20000));
    unit.EditRow([](COfferteRigheRowAccessor& row) {
        row.Riferimento = QStringLiteral("Long plate");
        row.Serie = 1;
        row.SpessorePannelli = 1;
    });
    CRecuperatoreSect* plate = nullptr;
    for (int kind : {kCellFilter, kPlateRecovery, kCellFilter}) {
        CBaseSect* section = m_doc->AddSection(kind, -1);
        ASSERT_NE(section, nullptr) << kind;
        if (kind == kPlateRecovery)
            plate = dynamic_cast<CRecuperatoreSect*>(section);
    }
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->GetDamper(CRecuperatoreSect::kRecirculationDamper)
                  .SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kRecirculationAtEnd),
              0);
    PriceRecoveries();
    ASSERT_TRUE(plate->IsValid());
    ASSERT_GT(plate->GetLength(), 2400.0);
    int home = 0;
    int afterSplit = 0;
    for (const PrintedModule& module : PrintedModules::Of(unit)) {
        if (std::count(module.sections.begin(), module.sections.end(), plate->GetPosition()) == 0 || module.upperLine)
            continue;
        (module.piece == 3 ? afterSplit : home) = module.number;
    }
    ASSERT_GT(home, 0);
    ASSERT_GT(afterSplit, home) << "the piece after the split is a lower-line module of its own";

    const RecoveryModulePages pages = PrintedRecoveryPages(*plate, home);
    EXPECT_EQ(pages.titles, 3);
    EXPECT_EQ(pages.pricedTitles, 1);
    EXPECT_EQ(pages.wholeSheets, 1);
    EXPECT_EQ(pages.reducedSheets, 1);
    EXPECT_EQ(pages.afterSplitSheets, 1);
    EXPECT_EQ(pages.notes, 2);
}

} // namespace
