#include "app/ProductionSheetSetup.h"

#include "app/WorkingFolders.h"
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/InstallLayout.h"
#include "platform/Profile.h"
#include "pricing/OfferReportValues.h"
#include "sections/core/CBaseSect.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kTextModule = 31040;
const QString kDxfFolder = QStringLiteral("DWG/");

// The values of a title-area block: a section block's codes are the section's own (its
// description values for "/v", its code texts for "/d": "/d0" its position in the unit); the
// unit's blocks take them as the printed offer resolves them (the resolvers hold the report's
// values alive).
CadBlockTextValues BlockValues(const std::shared_ptr<OfferReportValues>& values, const CBaseSect* section)
{
    CadBlockTextValues block;
    block.section = section != nullptr;
    if (section) {
        block.position = section->GetPosition();
        block.value = [section](int at, const QString& text) { return section->GetDescriptionValues(at, text); };
        block.codeText = [section](int at, const QString& text) { return section->GetCodeText(at, text); };
        return block;
    }
    const CadBlockTextValues report = CadBlockTexts::UnitValues(*values);
    block.value = [values, value = report.value](int at, const QString& text) {
        values->SetSection(nullptr);
        return value(at, text);
    };
    block.codeText = [values, codeText = report.codeText](int at, const QString& text) { return codeText(at, text); };
    return block;
}

} // namespace

namespace ProductionSheetSetup {

QString CadFolder()
{
    return InstallLayout::ShareFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("cad");
}

ProductionSheetSources Sources(const COffer& unit, bool printRendering)
{
    ProductionSheetSources sources;
    sources.cadFolder = CadFolder();
    sources.findBlockFile = [](const QString& name) { return CCatalogue::Instance().FileDwg().Seek(name); };
    sources.moduleText = g_Language.GetText(kTextModule);
    sources.printRendering = printRendering;
    sources.parametricPanels = Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), 0) != 0;
    sources.allowanceMode = Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("INGOMBRODISTRIBUTORE"), 0);
    OfferReportValues::Options options;
    options.printPrices = false;
    options.printMollier = false;
    auto values = std::make_shared<OfferReportValues>(unit, options);
    sources.blockValues = [values](const CBaseSect* section) { return BlockValues(values, section); };
    return sources;
}

QString FileName(const COffer& unit)
{
    const QChar face = QLatin1Char('A' + ProductionSheet::kSideViewFace);
    QString name = QStringLiteral("%1-Off%2-%3-%4.dxf")
                       .arg(unit.Header().Cliente, unit.Header().PROGRS, unit.Row().Riferimento, face);
    COffer::MakeFileNameSafe(name, false);
    return name;
}

QString DxfFolder()
{
    const QString folder = WorkingFolders::ForApplication().DataFolder() + kDxfFolder;
    WorkingFolders::EnsureFolder(folder);   // a folder that cannot be made fails the save, which says so
    return folder;
}

} // namespace ProductionSheetSetup
