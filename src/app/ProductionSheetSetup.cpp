#include "app/ProductionSheetSetup.h"

#include "app/WorkingFolders.h"
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/InstallLayout.h"
#include "pricing/OfferReportValues.h"
#include "sections/core/CBaseSect.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kTextModule = 31040;
const QString kDxfFolder = QStringLiteral("DWG/");

// The values of a section's block: the report's values with the section set; "/d0" is the
// section's position, any other number a text of the print language.
CadBlockTextValues SectionValues(const std::shared_ptr<OfferReportValues>& values, const CBaseSect* section)
{
    CadBlockTextValues block;
    block.value = [values, section](int at, const QString& text) {
        values->SetSection(section);
        return values->Value(ValueCodes::NumberAfter(text, at), QString(text).remove(at, 2));
    };
    block.codeText = [values, section](int at, const QString& text) {
        const int id = ValueCodes::NumberAfter(text, at);
        return id == 0 ? QString::number(section->GetPosition()) : values->Text(id);
    };
    block.section = true;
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
    OfferReportValues::Options options;
    options.printPrices = false;
    options.printMollier = false;
    auto values = std::make_shared<OfferReportValues>(unit, options);
    sources.blockValues = [values](const CBaseSect* section) {
        if (section)
            return SectionValues(values, section);
        CadBlockTextValues block = CadBlockTexts::UnitValues(*values);
        // Both resolvers hold the report's values alive.
        block.value = [values, unitValue = block.value](int at, const QString& text) { return unitValue(at, text); };
        block.codeText = [values, unitText = block.codeText](int at, const QString& text) { return unitText(at, text); };
        return block;
    };
    return sources;
}

QString FileName(const COffer& unit)
{
    const QChar face = QLatin1Char('A' + ProductionSheet::kSideViewFace);
    QString name = QStringLiteral("%1-Off%2-%3-%4.dxf")
                       .arg(unit.m_header.Cliente, unit.m_header.PROGRS, unit.m_row.Riferimento, face);
    COffer::MakeFileNameSafe(name, false);
    return name;
}

QString DxfFolder()
{
    const QString folder = WorkingFolders::ForApplication().DataFolder() + kDxfFolder;
    WorkingFolders::EnsureFolder(folder);
    return folder;
}

} // namespace ProductionSheetSetup
