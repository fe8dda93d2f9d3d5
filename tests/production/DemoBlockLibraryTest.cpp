// The demo block libraries and drawing template that ship in share/cad: every FILEDWG row of
// the demo catalogue names a block that its library holds, every library passes ezdxf's audit,
// and the template holds every layer the production drawings put graphics on.
#include "support/EzdxfAudit.h"
#include "support/DemoBlockFiles.h"

#include "platform/cad/DxfReader.h"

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

} // namespace
