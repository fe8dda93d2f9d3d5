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

namespace {
constexpr int kTextCaption = 168001;
constexpr int kTextSections = 168002;
constexpr int kTextStructure = 168003;
constexpr int kTextNotPriced = 168007;
constexpr int kTextTemplateMissing = 169010;
constexpr int kTextWriteFailed = 169011;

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
    case kValueLineLabel: return m_line ? m_line->label : QString();
    case kValueLineAmount: return m_line ? Amount(m_line->price) : QString();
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

bool PriceDetailReport::AppendGroup(ReportBuilder& builder, int captionId, const std::vector<UnitPrice::Line>& lines,
                                    QString& error)
{
    if (lines.empty())
        return true;
    m_groupCaption = g_PrintLanguage.GetText(captionId);
    if (!builder.AppendTemplate(kGroupTemplate, error))
        return false;
    for (const UnitPrice::Line& line : lines) {
        m_line = &line;
        if (!builder.AppendTemplate(kLineTemplate, error))
            return false;
    }
    m_line = nullptr;
    return true;
}

bool PriceDetailReport::Build(ReportDocument& doc, QString& error)
{
    ReportBuilder builder(m_folders.templates, *this);
    QString detail;
    const bool built = builder.AppendTemplate(kHeadTemplate, detail) &&
                       AppendGroup(builder, kTextSections, m_price.sections, detail) &&
                       AppendGroup(builder, kTextStructure, m_price.structure, detail) &&
                       builder.AppendTemplate(kFootTemplate, detail);
    m_line = nullptr;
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
        written = XlsxGridWriter::Write(doc.grid, g_PrintLanguage.GetText(kTextCaption), path, detail);
    else
        written = ReportTextWriter::Write(doc, path, detail);
    if (!written)
        error = g_Language.GetText(kTextWriteFailed).arg(detail);
    return written;
}
