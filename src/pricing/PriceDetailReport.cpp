#include "pricing/PriceDetailReport.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPdfWriter.h"
#include "platform/report/ReportRtfWriter.h"
#include "platform/report/ReportTextWriter.h"
#include "platform/report/XlsxGridWriter.h"
#include "pricing/ReportFileName.h"
#include "pricing/ReportFooter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {
constexpr int kTextCaption = 168001;
constexpr int kTextSections = 168002;
constexpr int kTextStructure = 168003;
constexpr int kTextNotPriced = 168007;
constexpr int kTextTemplateMissing = 169010;
constexpr int kTextWriteFailed = 169011;
constexpr int kTextLabour = 155263;
constexpr int kTextLabourHours = 175501;      // "(V1) h at (V2) per hour, factor (V3)"
constexpr int kTextCost = 175502;
constexpr int kTextMultiplier = 175503;
constexpr int kTextListPrice = 175504;
constexpr int kTextDiscounts = 175505;        // "(V1) %"
constexpr int kTextNetPrice = 175506;
constexpr int kTextConverted = 175507;        // "(V1)": the exchange rate
constexpr int kTextBuildUp = 175508;

const QString kHeadTemplate = QStringLiteral("DettaglioPrezziHead.json");
const QString kGroupTemplate = QStringLiteral("DettaglioPrezziGruppo.json");
const QString kLineTemplate = QStringLiteral("DettaglioPrezzi.json");
const QString kFootTemplate = QStringLiteral("DettaglioPrezziFoot.json");

QString Amount(const Currency& price)
{
    return price.IsInvalidPrice() ? g_PrintLanguage.GetText(kTextNotPriced) : FormatCurrency(price);
}

QString ExtensionOf(PriceDetailReport::Format format)
{
    switch (format) {
    case PriceDetailReport::Format::Pdf: return QStringLiteral("PDF");
    case PriceDetailReport::Format::Rtf: return QStringLiteral("RTF");
    case PriceDetailReport::Format::Xlsx: return QStringLiteral("xlsx");
    case PriceDetailReport::Format::Text: return QStringLiteral("txt");
    }
    return QString();
}
} // namespace

PriceDetailReport::PriceDetailReport(const UnitPrice& price, Offer offer, Folders folders)
    : m_price(price), m_offer(std::move(offer)), m_folders(std::move(folders))
{
}

QString PriceDetailReport::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString PriceDetailReport::Value(int code, const QString&) const
{
    switch (code) {
    case kValueLineLabel: return m_row ? m_row->label : QString();
    case kValueLineAmount: return m_row ? m_row->value : QString();
    case kValueGroupCaption: return m_groupCaption;
    case kValueTotal: return Amount(m_price.total);
    case kValueWeight: return QStringLiteral("%1 kg").arg(m_price.weight, 0, 'f', 1);
    case kValueOfferNumber: return m_offer.number;
    case kValueReference: return m_offer.reference;
    default:
        qWarning("price detail: unknown value code %d in a report template", code);
        return QString();
    }
}

bool PriceDetailReport::AppendGroup(ReportBuilder& builder, int captionId, const std::vector<Row>& rows, QString& error)
{
    if (rows.empty())
        return true;
    m_groupCaption = g_PrintLanguage.GetText(captionId);
    if (!builder.AppendTemplate(kGroupTemplate, error))
        return false;
    for (const Row& row : rows) {
        m_row = &row;
        if (!builder.AppendTemplate(kLineTemplate, error))
            return false;
    }
    m_row = nullptr;
    return true;
}

std::vector<PriceDetailReport::Row> PriceDetailReport::RowsOf(const std::vector<UnitPrice::Line>& lines)
{
    std::vector<Row> rows;
    for (const UnitPrice::Line& line : lines)
        rows.push_back({line.label, Amount(line.price)});
    return rows;
}

std::vector<PriceDetailReport::Row> PriceDetailReport::LabourRows() const
{
    if (m_price.labour == Currency() && m_price.labourHours == 0.0)
        return {};
    const QString hours = QLocale().toString(m_price.labourHours, 'f', 2);
    return {{g_PrintLanguage.GetText(kTextLabourHours).replace(QStringLiteral("(V1)"), hours), Amount(m_price.labour)}};
}

std::vector<PriceDetailReport::Row> PriceDetailReport::BuildUpRows() const
{
    const auto text = [](int id) { return g_PrintLanguage.GetText(id); };
    std::vector<Row> rows{{text(kTextCost), Amount(m_price.cost)},
                          {text(kTextMultiplier), QStringLiteral("\u00D7 ") + QLocale().toString(m_price.multiplier, 'f', 2)},
                          {text(kTextListPrice), Amount(m_price.listPrice)}};
    for (const UnitPrice::Line& extra : m_price.extraLines)
        rows.push_back({extra.label, Amount(extra.price)});
    const auto& [d1, d2, d3] = m_price.discounts;
    if (d1 != 0.0 || d2 != 0.0 || d3 != 0.0) {
        const auto percent = [](double d) { return QLocale().toString(d, 'f', 1); };
        const QString discounts = QStringLiteral("%1 + %2 + %3").arg(percent(d1), percent(d2), percent(d3));
        rows.push_back({text(kTextDiscounts).replace(QStringLiteral("(V1)"), discounts),
                        Amount(m_price.netPrice - m_price.listPrice - m_price.extras)});
    }
    rows.push_back({text(kTextNetPrice), Amount(m_price.netPrice)});
    if (m_price.exchangeRate > 0.0)
        rows.push_back({text(kTextConverted).replace(QStringLiteral("(V1)"), QLocale().toString(m_price.exchangeRate, 'f', 4)),
                        Amount(m_price.total)});
    return rows;
}

bool PriceDetailReport::Build(ReportDocument& doc, QString& error)
{
    ReportBuilder builder(m_folders.templates, *this);
    QString detail;
    const bool built = builder.AppendTemplate(kHeadTemplate, detail) &&
                       AppendGroup(builder, kTextSections, RowsOf(m_price.sections), detail) &&
                       AppendGroup(builder, kTextStructure, RowsOf(m_price.structure), detail) &&
                       AppendGroup(builder, kTextLabour, LabourRows(), detail) &&
                       (!m_price.IsValid() || AppendGroup(builder, kTextBuildUp, BuildUpRows(), detail)) &&
                       builder.AppendTemplate(kFootTemplate, detail);
    m_row = nullptr;
    if (!built) {
        error = g_Language.GetText(kTextTemplateMissing).arg(detail);
        return false;
    }
    doc = builder.Document();
    doc.title = g_PrintLanguage.GetText(kTextCaption) + QLatin1Char(' ') + m_offer.reference;
    ReportFooter::Fill(doc, m_offer.number, m_offer.reference, m_offer.date);
    return true;
}

PriceDetailReport::Offer PriceDetailReport::OfferOf(const COffer& unit, const QString& user)
{
    return {unit.Header().PROGRS, unit.Row().Riferimento, unit.Header().DataOfferta,
            user, unit.Row().POSMACCHINA, unit.Row().IDMacchina};
}

QString PriceDetailReport::OutputPath(Format format) const
{
    const QString& folder = format == Format::Pdf ? m_folders.pdf : format == Format::Rtf ? m_folders.rtf : m_folders.exports;
    return ReportFileName::PriceDetail(folder, m_offer.user, m_offer.number, m_offer.position, m_offer.machineId,
                                       ExtensionOf(format));
}

bool PriceDetailReport::Write(Format format, const ReportDocument& doc, const QString& path, QString& error)
{
    QString detail;
    bool written = QDir().mkpath(QFileInfo(path).absolutePath());
    if (!written)
        detail = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    else if (format == Format::Pdf)
        written = ReportPdfWriter::Write(doc, path, detail);
    else if (format == Format::Rtf)
        written = ReportRtfWriter(doc).Write(path, detail);
    else if (format == Format::Xlsx)
        written = XlsxGridWriter::Write(doc, g_PrintLanguage.GetText(kTextCaption), path, detail);
    else
        written = ReportTextWriter::Write(doc, path, detail);
    if (!written)
        error = g_Language.GetText(kTextWriteFailed).arg(detail);
    return written;
}
