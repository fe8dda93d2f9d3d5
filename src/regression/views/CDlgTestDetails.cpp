/*
 * Compares one unit as stored in the valid test with the same unit in a run picked from the combo
 * box. The constructor builds the controls, loads the reference once and then shows the first run
 * in the list. Each later change of run reads that run again through the session's results
 * database and refills the figures, versions and three grids against the kept reference. The
 * reference members therefore have to be filled before a run is shown. The PDF and load buttons
 * hand the offer and row numbers on to the document search or the main window.
 */
#include "regression/views/CDlgTestDetails.h"

#include "platform/MessageSink.h"
#include "regression/AutoTestSession.h"
#include "regression/IAutoTestFrame.h"
#include "regression/TestDeviation.h"
#include "regression/TestDocuments.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The order must match IndicatorsOf, since captions and values are paired by index alone. For
// example, index 3 is "Ore" here and hours there.
const char* const kIndicatorNames[CDlgTestDetails::kIndicators] = {
    "Prezzo", "Peso", "Lunghezza", "Ore", "Costo manodopera", "Numero Pann", "Mq pannelli", "Classe energetica",
    "Altezza", "Base"};
// Position of "Peso" in the two parallel lists; LabelText gets a flag for this indicator only. It
// has to move if the lists are reordered.
constexpr int kWeightIndicator = 1;
// Engine e is shown beside versions[e] of the unit row, so this order has to follow that list. The
// count 9 is repeated in the loops and in the header's arrays.
const char* const kEngines[9] = {"ZOD", "RecamB", "RotaLib", "Heatex", "Klingenburg", "Sire", "Intersam", "RoenEst",
                                 "EBM"};
const QColor kDiffers(255, 192, 128);
const QColor kEqual(255, 255, 255);

// Brings whole-number fields such as panels and energyClass to double, so that all ten indicators
// go through one display and deviation loop.
std::array<double, CDlgTestDetails::kIndicators> IndicatorsOf(const TestResultsDb::UnitRow& r)
{
    return {r.price,      r.weight,    r.length,           r.hours,          r.labourCost, double(r.panels),
            r.panelArea, double(r.energyClass), double(r.height), double(r.width)};
}

// One leading column plus two per name gives an odd column count: seven names make 15 columns.
// FillGrid relies on this when it looks one cell to the right of a selected-run cell.
QStringList Headers(const QString& first, const QStringList& names)
{
    QStringList headers{first};
    for (const QString& n : names)
        headers << n + QStringLiteral(" V") << n;
    return headers;
}

QTableView* Grid(QStandardItemModel* model, const QString& name, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

} // namespace

// The session and the frame are kept by reference, so both must outlive the dialog. With no run
// holding the unit, only the reference side is filled.
CDlgTestDetails::CDlgTestDetails(AutoTestSession& session, int idOffer, int idRow, int validTest,
                                 IAutoTestFrame& frame, QWidget* parent)
    : QDialog(parent), m_session(session), m_frame(frame), m_idOffer(idOffer), m_idRow(idRow), m_validTest(validTest)
{
    setObjectName(QStringLiteral("CDlgTestDetails"));
    setWindowTitle(QStringLiteral("Dettaglio test per confronto"));
    BuildControls();
    ShowReference();
    for (const TestResultsDb::Run& run :
         m_session.Results().RunsWithUnit(m_session.GetSettings().customer, idOffer, idRow))
        m_tests->addItem(QStringLiteral("%1 - %2").arg(run.idTest).arg(run.date.toString(QStringLiteral("dd/MM/yyyy HH:mm"))),
                         run.idTest);
    // Connected only after the list is filled, because adding the first item to an empty combo box
    // already changes its index. The first run is then shown by the direct call below, once, with
    // the reference in place.
    connect(m_tests, &QComboBox::currentIndexChanged, this, &CDlgTestDetails::OnSelchangeTest);
    if (m_tests->count() > 0)
        OnSelchangeTest(0);
}

void CDlgTestDetails::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Macchina in test"), this));
    m_tests = new QComboBox(this);
    m_tests->setObjectName(QStringLiteral("tests"));
    top->addWidget(m_tests, 1);
    layout->addLayout(top);

    auto* figures = new QGroupBox(QStringLiteral("Macchina di riferimento - Macchina in test"), this);
    auto* grid = new QGridLayout(figures);
    for (int i = 0; i < kIndicators; ++i) {
        m_referenceEdits[i] = new QLineEdit(figures);
        m_testEdits[i] = new QLineEdit(figures);
        m_labels[i] = new QLabel(figures);
        m_referenceEdits[i]->setObjectName(QStringLiteral("reference%1").arg(i));
        m_testEdits[i]->setObjectName(QStringLiteral("test%1").arg(i));
        m_labels[i]->setObjectName(QStringLiteral("deviation%1").arg(i));
        m_referenceEdits[i]->setReadOnly(true);
        m_testEdits[i]->setReadOnly(true);
        // Five indicators per block, each block four columns wide: caption, reference, test,
        // deviation. Indicator 7 gives row 2 and column 4, so its deviation label sits in column
        // 7.
        const int row = i % 5;
        const int column = (i / 5) * 4;
        grid->addWidget(new QLabel(QString::fromUtf8(kIndicatorNames[i]), figures), row, column);
        grid->addWidget(m_referenceEdits[i], row, column + 1);
        grid->addWidget(m_testEdits[i], row, column + 2);
        grid->addWidget(m_labels[i], row, column + 3);
    }
    layout->addWidget(figures);

    auto* engines = new QGroupBox(QStringLiteral("DLL - Macchina riferimento - Macchina in test"), this);
    auto* engineGrid = new QGridLayout(engines);
    // Three engines per block of three columns: engine 5 gives row 2 and column 3, with its two
    // version fields in columns 4 and 5.
    for (int e = 0; e < 9; ++e) {
        m_referenceVersions[e] = new QLineEdit(engines);
        m_testVersions[e] = new QLineEdit(engines);
        m_referenceVersions[e]->setReadOnly(true);
        m_testVersions[e]->setReadOnly(true);
        engineGrid->addWidget(new QLabel(QString::fromLatin1(kEngines[e]), engines), e % 3, (e / 3) * 3);
        engineGrid->addWidget(m_referenceVersions[e], e % 3, (e / 3) * 3 + 1);
        engineGrid->addWidget(m_testVersions[e], e % 3, (e / 3) * 3 + 2);
    }
    layout->addWidget(engines);

    // The header labels also set each model's column count, which FillGrid reads back to know how
    // many fields fit. The dialog owns the models; the views only display them.
    m_sections = new QStandardItemModel(this);
    m_sections->setHorizontalHeaderLabels(Headers(QStringLiteral("ID Sezione"),
                                                  {"Prezzo", "Ore", "Peso", "DP", "Len", "Mq", "IDPROGR"}));
    m_labour = new QStandardItemModel(this);
    m_labour->setHorizontalHeaderLabels(Headers(QStringLiteral("ID TEMPI"), {"IDCC", "MINUTI", "COSTOLAV"}));
    m_panels = new QStandardItemModel(this);
    m_panels->setHorizontalHeaderLabels(Headers(QStringLiteral("ID TEST PANNELLO"),
                                                {"MOD", "FACE", "X", "Y", "DOOR", "EMPTY", "MATINT", "MATEST",
                                                 "SPESSINT", "SPESSEST", "SPESS"}));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(Grid(m_sections, QStringLiteral("sectionGrid"), tabs), QStringLiteral("Sezioni"));
    tabs->addTab(Grid(m_labour, QStringLiteral("labourGrid"), tabs), QStringLiteral("Tempi"));
    tabs->addTab(Grid(m_panels, QStringLiteral("panelGrid"), tabs), QStringLiteral("Pannelli"));
    layout->addWidget(tabs, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const QString& name, void (CDlgTestDetails::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default by default; switching it off keeps Enter from
        // clicking one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(QStringLiteral("Open PDF - Offer"), QStringLiteral("openOfferPdf"), &CDlgTestDetails::OnOpenOfferPdf);
    button(QStringLiteral("Open PDF - Price Detail"), QStringLiteral("openDetailPdf"), &CDlgTestDetails::OnOpenDetailPdf);
    button(QStringLiteral("Load"), QStringLiteral("load"), &CDlgTestDetails::OnLoadTestUnit);
    button(QStringLiteral("Chiudi"), QStringLiteral("close"), &CDlgTestDetails::reject);
    layout->addLayout(buttons);
    resize(1000, 700);
}

// The index is not checked, so the caller must pass 0 to kIndicators - 1.
QString CDlgTestDetails::IndicatorLabel(int i) const { return m_labels[static_cast<size_t>(i)]->text(); }

void CDlgTestDetails::ShowReference()
{
    TestResultsDb& db = m_session.Results();
    const std::optional<TestResultsDb::UnitRow> reference = db.UnitRowOf(m_validTest, m_idOffer, m_idRow);
    // Without a reference row m_reference stays at zeros and the reference rows stay empty, so a
    // run chosen later is compared with those.
    if (!reference) {
        for (QLineEdit* e : m_referenceVersions)
            e->setText(QStringLiteral("N.A."));
        return;
    }
    m_reference = IndicatorsOf(*reference);
    for (int i = 0; i < kIndicators; ++i)
        m_referenceEdits[i]->setText(QString::number(m_reference[i]));
    // Bounded by both the nine fields and the stored list, which may be shorter; fields beyond it
    // keep their blank text.
    for (int e = 0; e < 9 && e < reference->versions.size(); ++e)
        m_referenceVersions[e]->setText(reference->versions[e]);
    // Sections are looked up by the unit's idTestRow, labour times by test, offer and row, and
    // panels by test and idTestRow. The rows are kept so that changing the run does not read the
    // reference again.
    m_referenceSections = db.SectionRows(reference->idTestRow);
    m_referenceLabour = db.LabourRows(m_validTest, m_idOffer, m_idRow);
    m_referencePanels = db.PanelRows(m_validTest, reference->idTestRow);
    FillGrid(*m_sections, m_referenceSections, nullptr);
    FillGrid(*m_labour, m_referenceLabour, nullptr);
    FillGrid(*m_panels, m_referencePanels, nullptr);
}

void CDlgTestDetails::OnSelchangeTest(int index)
{
    // A combo box reports -1 when nothing is selected, and there is then no run to read.
    if (index < 0)
        return;
    const int idTest = m_tests->itemData(index).toInt();
    TestResultsDb& db = m_session.Results();
    const std::optional<TestResultsDb::UnitRow> row = db.UnitRowOf(idTest, m_idOffer, m_idRow);
    // If the run has no row for this unit, the figures become zeros, the air flow 0 and the
    // versions "N.A.". Sections and panels need the row's idTestRow and so become empty lists,
    // while labour is still queried.
    const std::array<double, kIndicators> test = row ? IndicatorsOf(*row) : std::array<double, kIndicators>{};
    m_selectedAirFlow = row ? row->airFlow : 0;
    for (int i = 0; i < kIndicators; ++i) {
        m_testEdits[i]->setText(QString::number(test[i]));
        if (const std::optional<QString> label = TestDeviation::LabelText(test[i], m_reference[i], i == kWeightIndicator))
            m_labels[i]->setText(*label);
    }
    for (int e = 0; e < 9; ++e)
        m_testVersions[e]->setText(row && e < row->versions.size() && !row->versions[e].isEmpty() ? row->versions[e]
                                                                                                  : QStringLiteral("N.A."));
    const std::vector<QVariantList> sections = row ? db.SectionRows(row->idTestRow) : std::vector<QVariantList>{};
    const std::vector<QVariantList> labour = db.LabourRows(idTest, m_idOffer, m_idRow);
    const std::vector<QVariantList> panels = row ? db.PanelRows(idTest, row->idTestRow) : std::vector<QVariantList>{};
    FillGrid(*m_sections, m_referenceSections, &sections);
    FillGrid(*m_labour, m_referenceLabour, &labour);
    FillGrid(*m_panels, m_referencePanels, &panels);
}

// Rows are paired by position, not by identifier: row 2 of the run stands beside row 2 of the
// reference. A null `selected` fills the reference columns only and colours nothing.
void CDlgTestDetails::FillGrid(QStandardItemModel& model, const std::vector<QVariantList>& reference,
                               const std::vector<QVariantList>* selected)
{
    // Removing the rows keeps the headers, and with them the column count used below; clearing the
    // model would lose both.
    model.removeRows(0, model.rowCount());
    // The longer list decides: 4 reference rows and 6 run rows give 6 grid rows, the last two with
    // empty reference cells.
    const size_t rows = std::max(reference.size(), selected ? selected->size() : 0);
    const int columns = model.columnCount();
    for (size_t r = 0; r < rows; ++r) {
        QList<QStandardItem*> items;
        for (int c = 0; c < columns; ++c) {
            auto* item = new QStandardItem;
            item->setEditable(false);
            items << item;
        }
        // Field k of the reference goes to column 2k + 1 (1-based), of the selected run to 2k.
        if (r < reference.size()) {
            const QVariantList& ref = reference[r];
            for (qsizetype k = 0; k < ref.size() && 2 * k < columns; ++k)
                items[2 * k]->setData(ref[k], Qt::DisplayRole);
        }
        if (selected) {
            const bool present = r < selected->size();
            // Starts at 1 because field 0 has only the reference's column 0. Field 3 of the run
            // goes to index 5 and is compared with the reference at index 6, already written
            // above.
            for (qsizetype k = 1; 2 * k - 1 < columns; ++k) {
                QStandardItem* cell = items[2 * k - 1];
                if (!present) {
                    cell->setText(QStringLiteral("N.A."));
                } else if (k < (*selected)[r].size()) {
                    cell->setData((*selected)[r][k], Qt::DisplayRole);
                }
                const QVariant beside = items[2 * k]->data(Qt::DisplayRole);
                // The order of the tests matters: `present` and the size check guard the reads of
                // the run's row. The comparison is exact, so 12.5 against 12.5 stays white and
                // 12.5 against 12.51 is coloured; a missing value on either side counts as
                // different.
                const bool equal = present && beside.isValid() && k < (*selected)[r].size() &&
                                   beside.toDouble() == (*selected)[r][k].toDouble();
                cell->setBackground(equal ? kEqual : kDiffers);
            }
        }
        model.appendRow(items);
    }
}

// The search runs in the result folder for the valid test's number. An empty result means no file
// was found, and the click then does nothing.
void CDlgTestDetails::OpenTestPdf(const QStringList& prefixes)
{
    const QString file = TestDocuments::FindPdf(m_session.ResultFolder(), m_validTest, m_idOffer, prefixes);
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void CDlgTestDetails::OnOpenOfferPdf()
{
    const AutoTestSession::Settings& s = m_session.GetSettings();
    // The air flow is the one OnSelchangeTest stored last, 0 if no run has been shown or the run
    // lacks the unit.
    OpenTestPdf(TestDocuments::OfferPdfPrefixes(s.customerNumber, s.userName, m_idOffer, m_idRow, m_selectedAirFlow));
}

void CDlgTestDetails::OnOpenDetailPdf()
{
    const AutoTestSession::Settings& s = m_session.GetSettings();
    OpenTestPdf(TestDocuments::DetailPdfPrefixes(s.customerNumber, s.userName, m_idOffer, m_idRow, m_selectedAirFlow));
}

void CDlgTestDetails::OnLoadTestUnit()
{
    // Nothing is loaded unless the user agrees. Offer 120, row 3 is asked about as "N.120-3".
    if (!MessageSink::Current().Ask(windowTitle(),
                                    QStringLiteral("Si desidera caricare l'offerta di TEST N.%1-%2 ?").arg(m_idOffer).arg(m_idRow),
                                    true))
        return;
    m_frame.LoadTestUnit(m_session.TestArchiveFile(), m_idOffer, m_idRow);
}
