#include "offer/views/CInfoOfferPage2.h"

#include <array>

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/TransportRegions.h"
#include "ui/views/CDAOCombo.h"
#include "ui/views/CEditH.h"

#include <QFormLayout>
#include <QPlainTextEdit>

namespace {

constexpr int kTextValidity = 27070;
constexpr int kTextWarranty = 27080;
constexpr int kTextTransport = 27090;
constexpr int kTextDelivery = 27100;
constexpr int kTextPayment = 27110;
constexpr int kTextNotes = 27060;
constexpr int kTextRegion = 167870;

constexpr int kTermsWidth = 80;          // OFFERTE_RIGHE terms columns

CEditH* MakeEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new CEditH(parent);
    edit->setObjectName(QLatin1String(name));
    edit->SetMaxLength(kTermsWidth);
    edit->setText(text);
    return edit;
}

// An optional text written back: an empty field leaves a missing value missing.
void StoreOptional(std::optional<QString>& field, const QString& text)
{
    if (!text.isEmpty() || field)
        field = text;
}

} // namespace

CInfoOfferPage2::CInfoOfferPage2(const COffer& unit, CDBCmdBase& prices, const CLanguage& texts,
                                 const QString& interfaceLanguage, QWidget* parent)
    : QWidget(parent)
{
    const COfferteRigheRowAccessor& r = unit.Row();
    auto* form = new QFormLayout(this);
    m_validity = MakeEdit(this, "validity", r.Validita);
    m_warranty = MakeEdit(this, "warranty", r.Garanzia);
    m_delivery = MakeEdit(this, "delivery", r.Consegna);
    m_payment = MakeEdit(this, "payment", r.Pagamento);
    m_transport = MakeEdit(this, "transport", r.Trasporto);
    m_notes = new QPlainTextEdit(r.Note.value_or(QString()), this);
    m_notes->setObjectName(QStringLiteral("notes"));
    form->addRow(texts.GetText(kTextValidity), m_validity);
    form->addRow(texts.GetText(kTextWarranty), m_warranty);
    form->addRow(texts.GetText(kTextDelivery), m_delivery);
    form->addRow(texts.GetText(kTextPayment), m_payment);
    form->addRow(texts.GetText(kTextTransport), m_transport);
    form->addRow(texts.GetText(kTextNotes), m_notes);
    if (interfaceLanguage.compare(QLatin1String("Italiano"), Qt::CaseInsensitive) != 0)
        return;
    m_region = new CDAOCombo(this);
    m_region->setObjectName(QStringLiteral("transportRegion"));
    form->addRow(texts.GetText(kTextRegion), m_region);
    if (m_region->AttachDataSource(prices) &&
        m_region->OpenQuery(QStringLiteral("SELECT * FROM [PREZZI_TRANSPORTO] ORDER BY IDTRASPORTO")))
        m_region->FillFromRowset();
    const QString region = r.Trans.value_or(QString());
    if (region.trimmed().isEmpty())
        m_region->SelectItemData(TransportRegions::kDefaultRegion);
    else
        m_region->SelectStringOrSetText(region);
}

void CInfoOfferPage2::Store(COffer& unit) const
{
    COfferteRigheRowAccessor r = unit.Row();
    r.Validita = m_validity->text();
    r.Garanzia = m_warranty->text();
    r.Consegna = m_delivery->text();
    r.Pagamento = m_payment->text();
    r.Trasporto = m_transport->text();
    StoreOptional(r.Note, m_notes->toPlainText());
    if (m_region)
        StoreOptional(r.Trans, m_region->GetSelectedText());
    unit.ApplyRowEdit(r);
}

QStringList CInfoOfferPage2::Terms() const
{
    return {m_validity->text(), m_warranty->text(), m_transport->text(), m_delivery->text(), m_payment->text()};
}

void CInfoOfferPage2::ShowTerms(const QStringList& terms)
{
    const std::array<CEditH*, 5> edits{m_validity, m_warranty, m_transport, m_delivery, m_payment};
    if (terms.size() != static_cast<qsizetype>(edits.size()))
        return;
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(terms[static_cast<qsizetype>(i)]);
}
