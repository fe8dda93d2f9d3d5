#include "pricing/views/CDlgPrezziSheet.h"

#include "data/CLanguage.h"
#include "offer/UnitPrice.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/views/ReportPreview.h"
#include "pricing/CostDetailReport.h"
#include "pricing/DetailDumpFile.h"
#include "pricing/PriceSession.h"
#include "pricing/views/CDlgPrezzi.h"
#include "pricing/views/CGlossaryPricePage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTextCaption = 168001;
constexpr int kTextSections = 168002;
constexpr int kTextStructure = 168003;
constexpr int kTextTotal = 168005;
constexpr int kTextWeight = 168006;
constexpr int kTextNotPriced = 168007;
constexpr int kTextLabour = 168039;
constexpr int kTextCost = 168036;
constexpr int kTextListPrice = 168033;
constexpr int kTextExtras = 168037;
constexpr int kTextNetPrice = 168032;
constexpr int kTextTransport = 168034;
constexpr int kTextPricePage = 168040;
constexpr int kTextGlossaryPage = 168060;
constexpr int kTextSound = 168046;
constexpr int kTextSoundGroups[] = {168047, 168048, 168049, 168050, 168051};
constexpr int kTextPreview = 169001;
constexpr int kTextExport = 169002;
constexpr int kTextCostDetail = 171600;
constexpr int kTextPdf = 169003;
constexpr int kTextRtf = 169004;
constexpr int kTextXlsx = 169005;
constexpr int kTextText = 169006;
constexpr int kTextReplace = 169012;
constexpr int kTextWritten = 169013;
constexpr int kTextBadName = 169014;

QString Amount(const Currency& price)
{
    return price.IsInvalidPrice() ? g_Language.GetText(kTextNotPriced) : FormatCurrency(price);
}
} // namespace

CDlgPrezziSheet::CDlgPrezziSheet(const UnitPrice& price, const PriceDetailReport::Offer& offer,
                                 const PriceDetailReport::Folders& folders, QWidget* parent)
    : QDialog(parent), m_price(price), m_report(m_price, offer, folders)
{
    setWindowTitle(g_Language.GetText(kTextCaption));
    auto* tabs = m_tabs = new QTabWidget(this);
    m_list = new QTreeWidget;
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    // Both columns as wide as their texts (the Eurovent criteria are long): a narrow window
    // scrolls the list instead of cutting them.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    tabs->addTab(m_list, g_Language.GetText(kTextCaption));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(MakeOutputButtons());
    layout->addWidget(buttons);
    Fill(price);
    resize(480, 400);
}

void CDlgPrezziSheet::Fill(const UnitPrice& price)
{
    auto addGroup = [this](int textId, const std::vector<UnitPrice::Line>& lines) {
        auto* group = new QTreeWidgetItem(m_list, {g_Language.GetText(textId)});
        for (const UnitPrice::Line& line : lines)
            new QTreeWidgetItem(group, {line.label, Amount(line.price)});
        group->setExpanded(true);
    };
    addGroup(kTextSections, price.sections);
    addGroup(kTextStructure, price.structure);
    const std::pair<int, Currency> sums[] = {{kTextLabour, price.labour}, {kTextCost, price.cost},
                                             {kTextListPrice, price.listPrice}, {kTextExtras, price.extras},
                                             {kTextNetPrice, price.netPrice}};
    for (const auto& [textId, amount] : sums)
        new QTreeWidgetItem(m_list, {g_Language.GetText(textId), Amount(amount)});
    new QTreeWidgetItem(m_list, {g_Language.GetText(kTextTotal), Amount(price.total)});
    new QTreeWidgetItem(m_list, {g_Language.GetText(kTextTransport), Amount(price.transport)});
    new QTreeWidgetItem(m_list, {g_Language.GetText(kTextWeight), QStringLiteral("%1 kg").arg(price.weight, 0, 'f', 1)});
    auto* sound = new QTreeWidgetItem(m_list, {g_Language.GetText(kTextSound)});
    for (size_t i = 0; i < price.soundLevels.size(); ++i)
        new QTreeWidgetItem(sound, {g_Language.GetText(kTextSoundGroups[i]),
                                    QStringLiteral("%1 dB(A)").arg(price.soundLevels[i].back(), 0, 'f', 1)});
    for (int evaluation : {EuroventBlock::kFirst, EuroventBlock::kDesignClimate})
        AddEuroventBlock(EuroventBlock::Rows(price, evaluation));
}

void CDlgPrezziSheet::AddEuroventBlock(const std::vector<EuroventBlock::Row>& rows)
{
    if (rows.empty())
        return;
    auto* block = new QTreeWidgetItem(m_list, {rows.front().text});
    QTreeWidgetItem* group = block;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        if (row->heading)
            group = new QTreeWidgetItem(block, {row->text});
        else
            new QTreeWidgetItem(group, {row->text, row->value});
    }
}

void CDlgPrezziSheet::ShowCosting(const UnitPrice& price)
{
    m_price = price;
    m_list->clear();
    Fill(m_price);
}

void CDlgPrezziSheet::AddPricePage(PriceSession& session, std::vector<CurrencyList::Item> currencies,
                                   const std::vector<TransportRegions::Item>& regions, bool transportOffered)
{
    m_session = &session;
    m_page = new CDlgPrezzi(session, std::move(currencies), regions, m_tabs);
    m_page->setObjectName(QStringLiteral("pricePage"));
    m_tabs->insertTab(0, m_page, g_Language.GetText(kTextPricePage));
    m_tabs->setCurrentIndex(0);
    connect(m_page, &CDlgPrezzi::PriceComputed, this, &CDlgPrezziSheet::ShowCosting);
    m_page->OfferTransport(transportOffered);
    resize(760, 560);
}

void CDlgPrezziSheet::AddGlossaryPage(std::vector<przgloss> lines, CDBCmdBase& glossary)
{
    m_glossaryPage = new CGlossaryPricePage(std::move(lines), glossary, m_tabs);
    m_glossaryPage->setObjectName(QStringLiteral("glossaryPage"));
    m_tabs->addTab(m_glossaryPage, g_Language.GetText(kTextGlossaryPage));
}

void CDlgPrezziSheet::accept()
{
    if (m_page && !m_page->Commit())
        return;
    QDialog::accept();
}

QWidget* CDlgPrezziSheet::MakeOutputButtons()
{
    auto* row = new QWidget(this);
    auto* preview = new QPushButton(g_Language.GetText(kTextPreview), row);
    preview->setObjectName(QStringLiteral("printPreview"));
    connect(preview, &QPushButton::clicked, this, &CDlgPrezziSheet::Preview);
    auto* costDetail = new QPushButton(g_Language.GetText(kTextCostDetail), row);
    costDetail->setObjectName(QStringLiteral("costDetail"));
    connect(costDetail, &QPushButton::clicked, this, &CDlgPrezziSheet::PreviewCostDetail);
    auto* exportButton = new QPushButton(g_Language.GetText(kTextExport), row);
    exportButton->setObjectName(QStringLiteral("export"));
    auto* menu = new QMenu(exportButton);
    const std::pair<int, PriceDetailReport::Format> formats[] = {
        {kTextPdf, PriceDetailReport::Format::Pdf}, {kTextRtf, PriceDetailReport::Format::Rtf},
        {kTextXlsx, PriceDetailReport::Format::Xlsx}, {kTextText, PriceDetailReport::Format::Text}};
    for (const auto& [textId, format] : formats)
        menu->addAction(g_Language.GetText(textId), this, [this, format = format] { Export(format); });
    exportButton->setMenu(menu);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    layout->addWidget(costDetail);
    layout->addWidget(exportButton);
    layout->addStretch();
    return row;
}

void CDlgPrezziSheet::Preview()
{
    ReportDocument doc;
    QString error;
    if (!m_report.Build(doc, error)) {
        ShowError(error);
        return;
    }
    ReportPreview::Exec(doc, this);
}

void CDlgPrezziSheet::PreviewCostDetail()
{
    ReportDocument doc;
    QString error;
    const QString& templates = m_report.GetFolders().templates;
    const QString layout = QDir(DetailDumpFile::DefaultFolder()).filePath(DetailDumpFile::FileName(m_report.GetOffer().idOffer, true));
    const bool built = m_session ? m_session->BuildDetail(m_price, templates, doc, error)
                                 : CostDetailReport::Build(CostDetailReport::Grid(m_price), templates, layout, doc, error);
    if (!built) {
        ShowError(error);
        return;
    }
    ReportPreview::Exec(doc, this);
}

bool CDlgPrezziSheet::Export(PriceDetailReport::Format format)
{
    ReportDocument doc;
    QString error;
    if (!m_report.Build(doc, error)) {
        ShowError(error);
        return false;
    }
    const QString path = m_report.OutputPath(format);
    if (path.isEmpty()) {
        ShowError(g_Language.GetText(kTextBadName));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path) &&
        !MessageSink::Current().Ask(windowTitle(), g_Language.GetText(kTextReplace).arg(shown), false))
        return false;
    if (!PriceDetailReport::Write(format, doc, path, error)) {
        ShowError(error);
        return false;
    }
    ShowInfo(g_Language.GetText(kTextWritten).arg(shown));
    return true;
}
