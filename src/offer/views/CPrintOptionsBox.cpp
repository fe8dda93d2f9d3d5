#include "offer/views/CPrintOptionsBox.h"

#include "data/CLanguage.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QFormLayout>

namespace {
constexpr int kTextCaption = 169360;
constexpr int kTextPrices = 169361;
constexpr int kTextDiagram = 169362;
constexpr int kTextSummary = 169363;
constexpr int kTextLanguage = 29520;
constexpr int kTextDrawing = 169368;
constexpr int kTextSummaryOnly = 169369;
constexpr int kTextPdf = 169370;
constexpr int kTextRtf = 169371;
constexpr int kTextDiscounts = 169474;
constexpr double kMaxDiscount = 100.0;   // %
constexpr int kTextShowGeometry = 167900;
constexpr int kTextCadSheet = 80420;
constexpr int kTextSaveCadSheet = 80430;
} // namespace

CPrintOptionsBox::CPrintOptionsBox(const PrintChoices& initial, const QStringList& languages, Offered offered,
                                   const CLanguage& texts, QWidget* parent)
    : QGroupBox(texts.GetText(kTextCaption), parent), m_initial(initial), m_offered(offered), m_texts(texts)
{
    setObjectName(QStringLiteral("printOptions"));
    auto* form = new QFormLayout(this);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("printLanguage"));
    m_language->addItems(languages);
    if (!languages.contains(initial.language))
        m_language->addItem(initial.language);
    m_language->setCurrentText(initial.language);
    m_shownLanguage = m_language->currentText();
    connect(m_language, &QComboBox::currentTextChanged, this, [this](const QString& language) {
        const QString previous = m_shownLanguage;
        m_shownLanguage = language;
        emit languageChanged(language, previous);
    });
    form->addRow(texts.GetText(kTextLanguage), m_language);
    m_prices = AddCheck("prices", kTextPrices, initial.prices);
    m_diagram = AddCheck("diagram", kTextDiagram, initial.diagram);
    m_drawing = AddCheck("drawing", kTextDrawing, initial.drawing);
    m_summary = AddCheck("summary", kTextSummary, initial.summary && offered.summary);
    m_summaryOnly = AddCheck("summaryOnly", kTextSummaryOnly, initial.summaryOnly && offered.summary);
    m_pdf = AddCheck("exportPdf", kTextPdf, initial.exportPdf && offered.pdf);
    m_rtf = AddCheck("exportRtf", kTextRtf, initial.exportRtf && offered.rtf && !m_pdf->isChecked());
    m_geometry = AddCheck("showGeometry", kTextShowGeometry, initial.showGeometry || offered.geometryFixed);
    m_cadSheet = AddCheck("cadSheet", kTextCadSheet, initial.cadSheet);
    m_saveCadSheet = AddCheck("saveCadSheet", kTextSaveCadSheet, initial.saveCadSheet);
    for (QCheckBox* check : {m_prices, m_diagram, m_drawing, m_summary, m_summaryOnly, m_pdf, m_rtf, m_geometry,
                             m_cadSheet, m_saveCadSheet})
        form->addRow(check);
    AddDiscounts(*form, initial);
    m_geometry->setVisible(offered.geometry);
    m_geometry->setEnabled(!offered.geometryFixed);
    m_summary->setVisible(offered.summary);
    m_summaryOnly->setVisible(offered.summary);
    m_summaryOnly->setEnabled(m_summary->isChecked());
    m_pdf->setVisible(offered.pdf);
    m_rtf->setVisible(offered.rtf);
    connect(m_summary, &QCheckBox::toggled, this, [this](bool on) {
        m_summaryOnly->setEnabled(on);
        EnableDiscounts(on);
        if (!on) {
            m_summaryOnly->setChecked(false);
            m_discounts[0]->setValue(0.0);
        }
    });
    // One file output at a time.
    connect(m_pdf, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_rtf->setChecked(false);
    });
    connect(m_rtf, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_pdf->setChecked(false);
    });
}

// The three discounts of the price summary, in a row; offered with the summary only.
void CPrintOptionsBox::AddDiscounts(QFormLayout& form, const PrintChoices& initial)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < m_discounts.size(); ++i) {
        QDoubleSpinBox* box = m_discounts[i] = new QDoubleSpinBox(row);
        box->setObjectName(QStringLiteral("discount%1").arg(i + 1));
        box->setRange(0.0, kMaxDiscount);
        box->setDecimals(2);
        box->setSuffix(QStringLiteral(" %"));
        box->setValue(initial.discounts ? (*initial.discounts)[i] : 0.0);
        layout->addWidget(box);
    }
    form.addRow(m_texts.GetText(kTextDiscounts), row);
    form.labelForField(row)->setVisible(m_offered.summary);
    row->setVisible(m_offered.summary);
    EnableDiscounts(m_summary->isChecked());
}

void CPrintOptionsBox::EnableDiscounts(bool on)
{
    for (QDoubleSpinBox* box : m_discounts)
        box->setEnabled(on);
}

QCheckBox* CPrintOptionsBox::AddCheck(const char* name, int textId, bool checked)
{
    auto* check = new QCheckBox(m_texts.GetText(textId), this);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(checked);
    return check;
}

PrintChoices CPrintOptionsBox::Choices() const
{
    PrintChoices out = m_initial;
    out.language = m_language->currentText();
    out.prices = m_prices->isChecked();
    out.diagram = m_diagram->isChecked();
    out.drawing = m_drawing->isChecked();
    out.summary = m_offered.summary && m_summary->isChecked();
    out.summaryOnly = out.summary && m_summaryOnly->isChecked();
    out.showGeometry = m_offered.geometry && m_geometry->isChecked();
    out.exportPdf = m_offered.pdf && m_pdf->isChecked();
    out.exportRtf = m_offered.rtf && m_rtf->isChecked();
    out.cadSheet = m_cadSheet->isChecked();
    out.saveCadSheet = m_saveCadSheet->isChecked();
    out.discounts.reset();
    std::array<double, 3> discounts{};
    for (size_t i = 0; i < discounts.size(); ++i)
        discounts[i] = m_discounts[i]->value();
    // Discounts left at 0 keep each unit's own: a print never drops them unasked.
    if (out.summary && std::any_of(discounts.begin(), discounts.end(), [](double d) { return d > 0.0; }))
        out.discounts = discounts;
    return out;
}
