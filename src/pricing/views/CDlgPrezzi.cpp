#include "pricing/views/CDlgPrezzi.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "pricing/EuroventClass.h"
#include "pricing/ListPriceRules.h"
#include "pricing/PriceSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTextDiscount1 = 171800;
constexpr int kTextDiscount2 = 168021;
constexpr int kTextDiscount3 = 168022;
constexpr int kTextCurrency = 168023;
constexpr int kTextRate = 168024;
constexpr int kTextExtraPrices = 168025;
constexpr int kTextDescription = 168026;
constexpr int kTextPrice = 168027;
constexpr int kTextAdd = 168028;
constexpr int kTextDelete = 168029;
constexpr int kTextCompute = 171801;
constexpr int kTextUnitPrice = 168031;
constexpr int kTextNetPrice = 168032;
constexpr int kTextListPrice = 168033;
constexpr int kTextTransport = 168034;
constexpr int kTextLabourHours = 168035;
constexpr int kTextExtrasSum = 168037;
constexpr int kTextNotANumber = 168038;
constexpr int kTextNotPriced = 168007;
constexpr int kTextEcodesign2018 = 168041;
constexpr int kTextEcodesign2016 = 168042;
constexpr int kTextEcodesignNo = 168043;
constexpr int kTextSfpInt = 168044;
constexpr int kTextSfpNotComputed = 168045;
constexpr int kTextEurovent = 168052;
constexpr int kTextEuroventDesign = 168065;
constexpr int kTextWriteDetail = 168057;
constexpr int kTextDetailWritten = 168058;

constexpr int kTextDeliveryTerm = 17210;
constexpr int kTextRegion = 17230;
constexpr int kTextExWorks = 17250;
constexpr int kTextDelivered = 17260;
constexpr int kTextPacking = 17280;

constexpr int kDescriptionColumn = 0;
constexpr int kPriceColumn = 1;

QString NumberText(double value) { return QLocale().toString(value, 'g', 10); }

QLabel* ResultLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

CDlgPrezzi::CDlgPrezzi(PriceSession& session, std::vector<CurrencyList::Item> currencies,
                       const std::vector<TransportRegions::Item>& regions, QWidget* parent)
    : QWidget(parent), m_session(session), m_currencies(std::move(currencies))
{
    auto* terms = new QGroupBox(this);
    BuildTermsForm(terms);
    auto* compute = new QPushButton(g_Language.GetText(kTextCompute), this);
    compute->setObjectName(QStringLiteral("compute"));
    connect(compute, &QPushButton::clicked, this, &CDlgPrezzi::Compute);
    m_writeDetail = new QCheckBox(g_Language.GetText(kTextWriteDetail), this);
    m_writeDetail->setObjectName(QStringLiteral("writeDetail"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: darkred"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setStyleSheet(QStringLiteral("color: darkblue"));
    m_session.SetProgress([this](const QString& section) {
        m_progress->setText(section);
        m_progress->repaint();
        emit ProgressShown(section);
    });
    auto* left = new QVBoxLayout;
    left->addWidget(terms);
    left->addWidget(BuildTransport(regions));
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(BuildResults(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildExtraPrices(), 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_writeDetail);
    actions->addWidget(m_progress, 1);
    actions->addWidget(compute);
    layout->addLayout(actions);
    layout->addWidget(m_message);
    Load(m_session.Terms());
    ShowPrice(m_session.CurrentPrice(), m_session.Terms());
}

void CDlgPrezzi::BuildTermsForm(QWidget* box)
{
    auto* form = new QFormLayout(box);
    const int ids[3] = {kTextDiscount1, kTextDiscount2, kTextDiscount3};
    for (int i = 0; i < 3; ++i) {
        m_discounts[i] = new QLineEdit(box);
        m_discounts[i]->setObjectName(QStringLiteral("discount%1").arg(i + 1));
        form->addRow(g_Language.GetText(ids[i]), m_discounts[i]);
    }
    m_currency = new QComboBox(box);
    m_currency->setObjectName(QStringLiteral("currency"));
    for (const CurrencyList::Item& item : m_currencies)
        m_currency->addItem(item.name, item.id);
    m_rate = new QLineEdit(box);
    m_rate->setObjectName(QStringLiteral("rate"));
    form->addRow(g_Language.GetText(kTextCurrency), m_currency);
    form->addRow(g_Language.GetText(kTextRate), m_rate);
    connect(m_currency, &QComboBox::activated, this, &CDlgPrezzi::OnCurrencyChanged);
}

QWidget* CDlgPrezzi::BuildTransport(const std::vector<TransportRegions::Item>& regions)
{
    auto* box = new QGroupBox(this);
    auto* form = new QFormLayout(box);
    m_delivery = new QComboBox(box);
    m_delivery->setObjectName(QStringLiteral("deliveryTerm"));
    m_delivery->addItem(g_Language.GetText(kTextExWorks), PriceTerms::kExWorks);
    m_delivery->addItem(g_Language.GetText(kTextDelivered), PriceTerms::kDelivered);
    m_region = new QComboBox(box);
    m_region->setObjectName(QStringLiteral("region"));
    for (const TransportRegions::Item& region : regions)
        m_region->addItem(region.second, region.first);
    m_packing = new QCheckBox(g_Language.GetText(kTextPacking), box);
    m_packing->setObjectName(QStringLiteral("packing"));
    form->addRow(g_Language.GetText(kTextDeliveryTerm), m_delivery);
    form->addRow(g_Language.GetText(kTextRegion), m_region);
    form->addRow(m_packing);
    connect(m_delivery, &QComboBox::currentIndexChanged, this, &CDlgPrezzi::OnDeliveryTermChanged);
    return box;
}

void CDlgPrezzi::OnDeliveryTermChanged()
{
    m_region->setEnabled(m_delivery->isEnabled() && m_delivery->currentData().toInt() != PriceTerms::kExWorks);
}

void CDlgPrezzi::OfferTransport(bool offered)
{
    const int exWorks = m_delivery->findData(PriceTerms::kExWorks);
    const bool changed = !offered && m_delivery->currentIndex() != exWorks;
    if (!offered)
        m_delivery->setCurrentIndex(exWorks);
    m_delivery->setEnabled(offered);
    OnDeliveryTermChanged();
    if (changed)
        Compute();
}

QWidget* CDlgPrezzi::BuildExtraPrices()
{
    auto* box = new QGroupBox(g_Language.GetText(kTextExtraPrices), this);
    m_extras = new QTableWidget(0, 2, box);
    m_extras->setObjectName(QStringLiteral("extraPrices"));
    m_extras->setHorizontalHeaderLabels({g_Language.GetText(kTextDescription), g_Language.GetText(kTextPrice)});
    m_extras->horizontalHeader()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    auto* add = new QPushButton(g_Language.GetText(kTextAdd), box);
    add->setObjectName(QStringLiteral("addExtra"));
    connect(add, &QPushButton::clicked, this, [this] { AddExtraLine({}); });
    auto* remove = new QPushButton(g_Language.GetText(kTextDelete), box);
    remove->setObjectName(QStringLiteral("deleteExtra"));
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_extras->currentRow() >= 0)
            m_extras->removeRow(m_extras->currentRow());
    });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(m_extras, 1);
    layout->addLayout(buttons);
    return box;
}

QWidget* CDlgPrezzi::BuildResults()
{
    auto* box = new QGroupBox(this);
    auto* form = new QFormLayout(box);
    m_price = ResultLabel(box, "price");
    m_price->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    m_netPrice = ResultLabel(box, "netPrice");
    m_listPrice = ResultLabel(box, "listPrice");
    m_transport = ResultLabel(box, "transport");
    m_labour = ResultLabel(box, "labourHours");
    m_extrasSum = ResultLabel(box, "extrasSum");
    m_ecodesign = ResultLabel(box, "ecodesign");
    m_ecodesign->setWordWrap(true);
    m_eurovent = ResultLabel(box, "eurovent");
    form->addRow(g_Language.GetText(kTextUnitPrice), m_price);
    form->addRow(g_Language.GetText(kTextNetPrice), m_netPrice);
    form->addRow(g_Language.GetText(kTextListPrice), m_listPrice);
    form->addRow(g_Language.GetText(kTextExtrasSum), m_extrasSum);
    form->addRow(g_Language.GetText(kTextLabourHours), m_labour);
    form->addRow(g_Language.GetText(kTextTransport), m_transport);
    form->addRow(m_eurovent);
    form->addRow(m_ecodesign);
    return box;
}

void CDlgPrezzi::Load(const PriceTerms& terms)
{
    const double discounts[3] = {terms.discount1, terms.discount2, terms.discount3};
    for (int i = 0; i < 3; ++i)
        m_discounts[i]->setText(NumberText(discounts[i]));
    m_currency->setCurrentIndex(m_currency->findData(terms.currencyId));
    m_rate->setText(NumberText(terms.rate));
    m_delivery->setCurrentIndex(m_delivery->findData(terms.deliveryTerm));
    m_region->setCurrentIndex(m_region->findText(terms.region));
    m_packing->setChecked(terms.packing);
    OnDeliveryTermChanged();
    m_extras->setRowCount(0);
    for (const przextra& line : terms.extraPrices)
        AddExtraLine(line);
}

void CDlgPrezzi::AddExtraLine(const przextra& line)
{
    const int row = m_extras->rowCount();
    m_extras->insertRow(row);
    m_extras->setItem(row, kDescriptionColumn, new QTableWidgetItem(line.Descr));
    m_extras->setItem(row, kPriceColumn, new QTableWidgetItem(FormatCurrency(line.Prezzo)));
    m_extras->setCurrentCell(row, kDescriptionColumn);
}

void CDlgPrezzi::OnCurrencyChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_currencies.size()))
        return;
    m_rate->setText(NumberText(m_currencies[static_cast<size_t>(index)].rate));
}

bool CDlgPrezzi::ReadTerms(PriceTerms& terms, QString& error) const
{
    const QLocale locale;
    auto number = [&](QLineEdit* edit, double& value) {
        bool ok = false;
        value = locale.toDouble(edit->text().trimmed(), &ok);
        if (!ok && error.isEmpty())
            error = g_Language.GetText(kTextNotANumber).arg(edit->text());
    };
    number(m_discounts[0], terms.discount1);
    number(m_discounts[1], terms.discount2);
    number(m_discounts[2], terms.discount3);
    number(m_rate, terms.rate);
    terms.currencyId = m_currency->currentIndex() >= 0 ? m_currency->currentData().toInt() : m_session.Terms().currencyId;
    // A term the lists do not offer (none chosen yet, a region no longer priced) is kept as it was.
    const PriceTerms current = m_session.Terms();
    terms.deliveryTerm = m_delivery->currentIndex() >= 0 ? m_delivery->currentData().toInt() : current.deliveryTerm;
    terms.region = m_region->currentIndex() >= 0 ? m_region->currentText() : current.region;
    terms.packing = m_packing->isChecked();
    terms.extraPrices.clear();
    for (int row = 0; row < m_extras->rowCount(); ++row) {
        const QTableWidgetItem* descr = m_extras->item(row, kDescriptionColumn);
        const QTableWidgetItem* price = m_extras->item(row, kPriceColumn);
        przextra line{descr ? descr->text() : QString(), PriceTerms::ParseAmount(price ? price->text() : QString())};
        if (!line.Prezzo.IsValid() && error.isEmpty())
            error = g_Language.GetText(kTextNotANumber).arg(price ? price->text() : QString());
        terms.extraPrices.push_back(line);
    }
    if (error.isEmpty())
        error = terms.Check();
    return error.isEmpty();
}

bool CDlgPrezzi::Compute()
{
    PriceTerms terms;
    QString error;
    if (!ReadTerms(terms, error)) {
        ShowError(error);
        return false;
    }
    const UnitPrice price = m_session.Preview(terms);
    m_progress->clear();
    ShowPrice(price, terms);
    WriteDetailIfAsked(price);
    emit PriceComputed(price);
    return true;
}

bool CDlgPrezzi::Commit()
{
    PriceTerms terms;
    QString error;
    if (!ReadTerms(terms, error)) {
        ShowError(error);
        return false;
    }
    if (!m_session.Commit(terms, error)) {
        if (!error.isEmpty()) {
            ShowError(error);
            return false;
        }
        ShowError(m_session.CurrentPrice().error);   // the terms are kept; the unit has no price
    }
    WriteDetailIfAsked(m_session.CurrentPrice());
    emit PriceComputed(m_session.CurrentPrice());
    return true;
}

void CDlgPrezzi::WriteDetailIfAsked(const UnitPrice& price)
{
    if (!m_writeDetail->isChecked())
        return;
    const QString file = m_session.WriteDetail(price);
    if (!file.isEmpty())
        ShowInfo(g_Language.GetText(kTextDetailWritten).arg(QDir::toNativeSeparators(file)));
}

QString CDlgPrezzi::CurrencyName() const { return m_currency->currentText(); }

void CDlgPrezzi::ShowPrice(const UnitPrice& price, const PriceTerms& terms)
{
    const bool valid = price.IsValid();
    auto amount = [valid](const Currency& value) { return valid ? FormatCurrency(value) : g_Language.GetText(kTextNotPriced); };
    m_price->setText(valid ? FormatCurrency(price.total) + QLatin1Char(' ') + CurrencyName() : g_Language.GetText(kTextNotPriced));
    m_netPrice->setText(amount(price.netPrice));
    // The list price the net price came from, extras included.
    m_listPrice->setText(amount(ListPriceRules::ListPriceOf(price.netPrice, terms.discount1, terms.discount2, terms.discount3)));
    m_extrasSum->setText(amount(price.extras));
    m_transport->setText(amount(price.transport));
    m_labour->setText(valid ? QLocale().toString(price.labourHours, 'f', 2) : g_Language.GetText(kTextNotPriced));
    m_ecodesign->setText(EcodesignText(price));
    m_eurovent->setText(EuroventText(price));
    m_message->setText(price.error);
}

QString CDlgPrezzi::EuroventText(const UnitPrice& price)
{
    if (price.euroventClass < 0)
        return {};
    QString text = g_Language.GetText(kTextEurovent) + QLatin1String(EuroventClass::ClassText(price.euroventClass));
    if (price.euroventDesignClass >= 0)
        text += QStringLiteral(" - ") + g_Language.GetText(kTextEuroventDesign) +
                QLatin1String(EuroventClass::ClassText(price.euroventDesignClass));
    return text;
}

QString CDlgPrezzi::EcodesignText(const UnitPrice& price)
{
    if (price.ecodesignLevel < 0)
        return {};
    const int levelText = price.ecodesignLevel == 2   ? kTextEcodesign2018
                          : price.ecodesignLevel == 1 ? kTextEcodesign2016
                                                      : kTextEcodesignNo;
    const QString sfp = price.sfpInt > 0.0 ? g_Language.GetText(kTextSfpInt)
                                                 .arg(QLocale().toString(price.sfpInt, 'f', 0),
                                                      QLocale().toString(price.sfpIntLimit, 'f', 0))
                                           : g_Language.GetText(kTextSfpNotComputed);
    return g_Language.GetText(levelText) + QStringLiteral(" - ") + sfp;
}

CDlgPrezzi::~CDlgPrezzi() { m_session.SetProgress({}); }
