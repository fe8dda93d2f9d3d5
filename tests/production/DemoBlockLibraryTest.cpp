// The demo block libraries and drawing template that ship in share/cad: every FILEDWG row of
// the demo catalogue names a block that its library holds, every library passes ezdxf's audit,
// the template holds every layer the production drawings put graphics on, and every block name
// the production drawing gives a plug fan of the demo fan catalogues has its row.
#include "support/EzdxfAudit.h"
#include "support/DemoBlockFiles.h"

#include "makers/fans/FanCatalogue.h"
#include "platform/cad/DxfReader.h"
#include "sections/fans/FanBlockName.h"
#include "sections/fans/FanMotorTechnology.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(DemoBlockLibraryTest, EveryCatalogueRowNamesABlockOfItsLibraryOnALayerOfTheTemplate)
{
    const DemoBlockFiles files;
    ASSERT_FALSE(files.Rows().empty()) << files.Error().toStdString();
    QString error;
    const auto templ = DxfReader::Read(QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("template.dxf")), error);
    ASSERT_NE(templ, nullptr) << error.toStdString();
    for (const DrawingFileRow& row : files.Rows()) {
        const auto library = DxfReader::Read(QDir(DemoBlockFiles::Folder()).filePath(row.NOMEFILE), error);
        ASSERT_NE(library, nullptr) << error.toStdString();
        const CadBlock* block = library->Block(row.NOMEBLOCCO);
        ASSERT_NE(block, nullptr) << row.NOMEBLOCCO.toStdString() << " in " << row.NOMEFILE.toStdString();
        EXPECT_FALSE(block->entities.empty()) << row.NOMEBLOCCO.toStdString();
        if (!row.LAYER.isEmpty()) {
            EXPECT_NE(templ->Layer(row.LAYER), nullptr) << row.LAYER.toStdString();
        }
        for (const auto& e : block->entities)
            EXPECT_NE(templ->Layer(e->Layer()), nullptr) << e->Layer().toStdString();
    }
}

TEST(DemoBlockLibraryTest, TheTemplateHoldsTheLayersOfTheProductionDrawing)
{
    QString error;
    const auto templ = DxfReader::Read(QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("template.dxf")), error);
    ASSERT_NE(templ, nullptr) << error.toStdString();
    for (const char* name : {"0", "int", "quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO", "PROFILIOMEGA", "OMEGA",
                             "BASAMENTO", "PANNELLIP", "SEZIONI", "TABELLA", "Struttura", "ANGOLO", "ANGOLI", "PROFILI",
                             "QUOTE", "TESTOOVU", "FLANGES"})
        EXPECT_NE(templ->Layer(QString::fromLatin1(name)), nullptr) << name;
}

TEST(DemoBlockLibraryTest, TitleBlocksCarryTheUnitsValueCodesAndSayTheyAreDemo)
{
    QString error;
    const auto library = DxfReader::Read(QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("BlocchiEsecutivo.dxf")), error);
    ASSERT_NE(library, nullptr) << error.toStdString();
    for (const char* name : {"CartiglioOA0", "CartiglioOA4", "CartiglioVA0", "CartiglioVA4"}) {
        const CadBlock* block = library->Block(QString::fromLatin1(name));
        ASSERT_NE(block, nullptr) << name;
        QStringList texts;
        for (const auto& e : block->entities)
            texts << e->TextValue();
        for (const char* code : {"/v1", "/v2", "/v7", "/v8", "/v16"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(code))) << name << " " << code;
        EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QLatin1String("demo"))) << name;
    }
}

TEST(DemoBlockLibraryTest, EveryShippedFilePassesEzdxfsAudit)
{
    for (const QString& file : QDir(DemoBlockFiles::Folder()).entryList({QStringLiteral("*.dxf")})) {
        const EzdxfReport audit = RunEzdxfAudit(QDir(DemoBlockFiles::Folder()).filePath(file));
        if (!audit.ran)
            GTEST_SKIP() << "ezdxf audit skipped: " << audit.problem.toStdString();
        EXPECT_TRUE(audit.errors.isEmpty()) << file.toStdString() << audit.output.toStdString();
    }
}

// A plug fan of a demo catalogue as its maker's selection gives it: a Gebhardt fan by its article
// code and the motor frame of its "frame" tag ("EC" for none), the others by their type.
FanCandidate SelectedFan(FanMaker maker, const FanModel& model)
{
    FanCandidate fan;
    fan.maker = maker;
    fan.article = QString::fromStdString(model.code);
    fan.designation = QString::fromStdString(maker == FanMaker::Gebhardt ? model.code : model.type);
    fan.supply.motorFrame = QString::fromStdString(model.Tag("frame")).toDouble();
    return fan;
}

TEST(DemoBlockLibraryTest, EveryPlugFanOfTheDemoCataloguesFindsItsBlocks)
{
    const DemoBlockFiles files;
    ASSERT_FALSE(files.Rows().empty()) << files.Error().toStdString();
    QStringList rows;
    for (const DrawingFileRow& row : files.Rows())
        rows << row.NOMEBLOCCO;
    const std::pair<const char*, FanMaker> makers[] = {
        {"gebhardt", FanMaker::Gebhardt}, {"ziehl-abegg", FanMaker::ZiehlAbegg}, {"ebm-papst", FanMaker::EbmPapst}};
    const auto firstBlock = [&rows](const QString& prefix) {
        for (const QString& name : rows)
            if (name.startsWith(prefix))
                return name;
        return QString();
    };
    for (const auto& [file, maker] : makers) {
        FanCatalogue catalogue;
        QString error;
        ASSERT_TRUE(catalogue.Load(QStringLiteral(OVU_SOURCE_DIR "/share/fans/%1.json").arg(QLatin1String(file)), error))
            << error.toStdString();
        int plugFans = 0;
        for (const FanModel& model : catalogue.Fans()) {
            if (model.drive == FanDrive::HousedBelt)
                continue;
            ++plugFans;
            const FanCandidate fan = SelectedFan(maker, model);
            for (const int motorPosition : {148, 150, 0}) {
                for (const bool side : {true, false}) {
                    const QString name = FanBlockName::PlugFan(fan, FanMotorTechnology::Of(fan), motorPosition, side, firstBlock);
                    EXPECT_TRUE(rows.contains(name)) << file << " " << model.code << ": " << name.toStdString();
                }
            }
        }
        EXPECT_GT(plugFans, 10) << file;
    }
    for (const char* mount : {"AMM_M_5040_L", "AMM_M_6550_L", "AMM_G_4050_L", "AMM_G_5065_L", "OMEGABASV90"})
        EXPECT_TRUE(rows.contains(QString::fromLatin1(mount))) << mount;
}

} // namespace
