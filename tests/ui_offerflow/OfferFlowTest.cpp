// The offer workflow from the main window, every step through the program's own dialogs driven
// as a person would: File New with the start sheet (header, 12,000 m³/h, a size), sections from
// the frame's add-section message, Save with the information sheet and the number dialog, Open
// from the list by customer and by number, Save as template, a new offer from that template,
// a further unit of the saved offer, and New on an unsaved unit asking first; the price command
// and the print preview count what was typed in the open view.
#include "ModalDriver.h"
#include "offer_wizard/WizardDriving.h"
#include "support/RecordingSink.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"

#include "app/COvuDoc.h"
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/UnitRowRules.h"
#include "offer/wizard/views/CDlgStart.h"
#include "offer/wizard/views/CDlgStartPage2.h"
#include "offer/wizard/views/CDlgStartPage3.h"
#include "offer/views/CTemplateTree.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"
#include "app/views/CMainFrame.h"
#include "app/views/CPrintCommands.h"
#include "app/views/COfferCommands.h"
#include "app/views/CSizeSelectionCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "app/views/CWorkspaceBar.h"
#include "app/views/CWorkspacePropsBar.h"
#include "platform/NumberUtil.h"
#include "ui/views/CWaitDialog.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratPage2.h"
#include "sizing/views/CDlgTratSheet.h"
#include "sizing/views/CSelAHUDlgPage1.h"
#include "sizing/views/CSelAHUDlgPageTrat.h"
#include "sizing/views/CSizeGrid.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "ui/UnitInfoTexts.h"
#include "pricing/CGlossaryModel.h"
#include "pricing/views/CGlossaryPricePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QDate>
#include <QDateTime>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <memory>

namespace {

using namespace WizardDriving;

constexpr int kPaletteAppend = 65000;
const std::vector<int> kSectionKinds{10, 3, 21};
constexpr double kTypedInlet = 18.5;   // °C, typed into the pack humidifier's view
constexpr int kPrintRowHeight = 60;     // px, the print's grid row height

// The bound columns of a row accessor as texts, to compare two rows field by field.
template <class T> std::string Text(const T& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<T, QDateTime>)
        return value.toString(Qt::ISODateWithMs).toStdString();
    else if constexpr (requires { value.has_value(); })
        return value ? Text(*value) : std::string("null");
    else
        return std::to_string(value);
}

using Fields = std::map<std::string, std::string>;

Fields HeaderFields(const COfferteRowAccessor& header)
{
    Fields f;
    COfferteRowAccessor::Fields(header, [&f](const char* name, const auto& field, auto&&...) { f[name] = Text(field); });
    return f;
}

Fields RowFields(const COfferteRigheRowAccessor& row)
{
    Fields f;
    COfferteRigheRowAccessor::RowFields(row, [&f](const char* name, const auto& field, auto&&...) { f[name] = Text(field); });
    return f;
}

// What a reload must give back, field by field.
struct UnitSnapshot
{
    COfferteRowAccessor header;
    COfferteRigheRowAccessor row;
    std::vector<int> kinds;
    std::vector<std::map<int, int>> accessories;   // per section: accessory -> chosen value
    size_t unitCount = 0;

    static UnitSnapshot Of(const COffer& unit)
    {
        UnitSnapshot s{unit.Header(), unit.Row(), {}, {}, unit.m_unitRows.size()};
        for (int i = 0; i < unit.GetSectionCount(); ++i) {
            const CBaseSect* section = unit.GetSectionAt(i);
            s.kinds.push_back(section->GetKind());
            std::map<int, int> values;
            for (auto it = section->Accessories().cbegin(); it != section->Accessories().cend(); ++it)
                values[it.key()] = section->GetAccessoryValue(it.key());
            s.accessories.push_back(values);
        }
        return s;
    }
};

class OfferFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(m_doc.get());
        m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, db);
        new CUnitRecalcCommands(*m_frame, *m_doc);   // the price command; a child of the frame
        new CSizeSelectionCommands(*m_frame, *m_doc, db);   // the size commands; a child of the frame
        m_commands->SetStartSheet([&db](COvuDoc& doc, QWidget* parent) {
            return CDlgStart::Run(doc, db, CDlgStart::kNewOffer, parent) == CDlgStart::kOfferStarted;
        });
        m_commands->SetFurtherUnitSheet([&db](COvuDoc& doc, QWidget* parent) {
            return CDlgStart::Run(doc, db, CDlgStart::kFurtherUnit, parent) == CDlgStart::kUnitSized;
        });
    }

    void TearDown() override
    {
        EXPECT_EQ(m_driver.Pending(), 0u) << "a dialog did not come";
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    COffer& Unit() { return *m_doc->GetOffer(); }

    void Run(int command)
    {
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(m_frame->Commands().Execute(command)) << command;
    }

    // The size page: `flow` typed, "Select" pressed, `sigla` marked.
    static void SizeUnit(CDlgStart& sheet, const QString& sigla, const QString& flow = QStringLiteral("12000"))
    {
        ASSERT_TRUE(sheet.IsOnSizePage());
        Type(*sheet.SizePage(), "airFlow", flow);
        Click(*sheet.SizePage(), "select");
        MarkSize(*sheet.SizePage()->findChild<CSizeGrid*>(), sigla);
    }

    static void TypeHeader(CDlgStart& sheet, const QString& customer, const QString& reference)
    {
        Type(*sheet.HeaderPage(), "cliente", customer);
        Type(*sheet.HeaderPage(), "riferimento", reference);
        Press(sheet, QDialogButtonBox::Ok);   // on to the size page
    }

    // File New through the start sheet; `more` acts on the size page before OK.
    void NewOffer(const QString& customer, const QString& sigla,
                  std::function<void(CDlgStart&)> more = nullptr)
    {
        m_driver.Then([=](QWidget& w) {
            auto& sheet = dynamic_cast<CDlgStart&>(w);
            TypeHeader(sheet, customer, QStringLiteral("Blocco operatorio"));
            SizeUnit(sheet, sigla);
            if (more)
                more(sheet);
            Press(sheet, QDialogButtonBox::Ok);
        });
        Run(ID_FILE_NEW);
    }

    // The sections through the frame's add-section message, as the palette sends it (the unit
    // adds its automatic sections); the first section's first accessory that offers another
    // value the section accepts on the unit's size takes it, as its view would set it. Save asks for a priced unit: the price command
    // (F3) prices it and its sheet is confirmed.
    void AddSections(const std::vector<int>& kinds = kSectionKinds)
    {
        for (int kind : kinds)
            ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kind)),
                                           kPaletteAppend), 1)
                << "kind " << kind;
        RatedCoils::Adopt(Unit());   // the coils rated as their views would rate them
        ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the fans chosen as their views would choose them
        CBaseSect& first = *Unit().GetSectionAt(0);
        for (const CValAccessorioInfo& value : first.AccessoryValues()) {
            const int held = first.GetAccessoryValue(value.IDAccessorio);
            if (held == value.IDValAccessorio || first.SetAccessoryValue(value.IDAccessorio, value.IDValAccessorio) != 0)
                continue;
            if (!first.IsValid()) {   // an option the unit's size refuses (UV lamps above size 12)
                first.SetAccessoryValue(value.IDAccessorio, held);
                continue;
            }
            m_changedAccessory = value.IDAccessorio;
            m_changedValue = value.IDValAccessorio;
            m_doc->UpdateAllViews(nullptr, HINT_RELOAD_VIEWS);   // the section's view shows it
            m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
            Run(ID_CALC_PRICE);
            ASSERT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
            return;
        }
        ADD_FAILURE() << "no accessory value to choose";
    }

    // The information sheet with the unit reference typed, then OK.
    void QueueInfoSheet(const QString& unitReference, const char* radio = nullptr)
    {
        m_driver.Then([=](QWidget& sheet) {
            Type(sheet, "unitReference", unitReference);
            if (radio)
                Child<QRadioButton>(sheet, radio)->setChecked(true);
            Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok);
        });
    }

    // Save of a new offer: the information sheet, then the number dialog's proposal taken.
    void SaveNewOffer(const QString& unitReference)
    {
        QueueInfoSheet(unitReference);
        m_driver.Then([](QWidget& numberDialog) { Click(numberDialog, "ok"); });
        Run(ID_FILE_SAVE);
        ASSERT_FALSE(m_doc->IsModified());
        ASSERT_GT(Unit().Header().IDOffer, 0);
    }

    static QStringList Column(QWidget& page, const char* grid, int column)
    {
        QAbstractItemModel* model = Child<QTableView>(page, grid)->model();
        QStringList texts;
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, column).data().toString();
        return texts;
    }

    static void ClickFirstRow(QWidget& page, const char* grid)
    {
        QTableView* view = Child<QTableView>(page, grid);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    }

    // Clicks the template unit `reference` in the size page's tree; false when it is not listed.
    static bool PickTemplate(CDlgStart& sheet, const QString& reference)
    {
        auto* tree = Child<CTemplateTree>(*sheet.SizePage(), "templates");
        const QList<QTreeWidgetItem*> found = tree->findItems(reference, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return false;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
        return tree->CurrentChoice().kind == CTemplateTree::Kind::Unit;
    }

    // The unit saved as a template under the unit reference `reference`, as a new template offer.
    void SaveAsTemplate(const QString& reference)
    {
        QueueInfoSheet(reference, "newOffer");
        Run(ID_SAVE_AS_TEMPLATE);
        ASSERT_FALSE(m_doc->IsModified()) << m_sink.shown.join("; ").toStdString();
    }

    // Closes the open unit and opens the saved offer `idOffer` again through the frame's command.
    void Reopen(qint64 idOffer)
    {
        m_doc->ReplaceOffer(nullptr);
        ASSERT_TRUE(m_commands->OnFileOpen(idOffer)) << m_sink.shown.join("; ").toStdString();
    }

    static Currency LineNamed(const std::vector<UnitPrice::Line>& lines, const QString& label)
    {
        for (const UnitPrice::Line& line : lines)
            if (line.label == label)
                return line.price;
        return Currency::Invalid();
    }

    // A new unit with a pack humidifier whose view is shown, its inlet temperature typed there
    // and not stored yet.
    void TypeHumidifierInlet()
    {
        NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
        ASSERT_NO_FATAL_FAILURE(AddSections({kBagFilter, kPackHumidifier, kSilencer}));
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kPackHumidifier)
                m_humidifier = i;
        ASSERT_GE(m_humidifier, 0);
        ASSERT_EQ(m_frame->SendMessage(WM_OVU_SHOW_VIEW, m_humidifier, 0), 1);
        m_inlet = Child<QDoubleSpinBox>(*m_frame->Workspace()->CurrentView()->PaneWidget(), "tempin");
        ASSERT_NE(m_inlet, nullptr);
        const auto* pack = dynamic_cast<const CUmidificatore*>(Unit().GetSectionAt(m_humidifier));
        ASSERT_NE(pack, nullptr);
        ASSERT_NE(pack->GetInletTemp(), kTypedInlet);
        m_inlet->selectAll();
        QTest::keyClicks(m_inlet, QString::number(kTypedInlet));
        ASSERT_NE(pack->GetInletTemp(), kTypedInlet) << "typing alone stores nothing";
    }

    // After `command` the humidifier holds the typed inlet and its reloaded view shows it.
    void ExpectTypedInletKept(const char* command)
    {
        const auto* pack = dynamic_cast<const CUmidificatore*>(Unit().GetSectionAt(m_humidifier));
        ASSERT_NE(pack, nullptr);
        EXPECT_DOUBLE_EQ(pack->GetInletTemp(), kTypedInlet) << command << " counted the typed inlet";
        EXPECT_DOUBLE_EQ(m_inlet->value(), kTypedInlet) << "and the reloaded view shows it";
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // a loaded unit reads its structure prices there
    RecordingSink m_sink;
    ModalDriver m_driver;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
    int m_changedAccessory = -1;
    int m_changedValue = -1;
    int m_humidifier = -1;             // the pack humidifier's section index
    QDoubleSpinBox* m_inlet = nullptr;   // its view's inlet temperature
};

TEST_F(OfferFlowTest, NewSaveOpenTemplateAndNewUnitFromTheTemplate)
{
    // New: the size list for 12,000 m³/h. Hand calculation, v = Q / (H1 · B1) / 3600 with the
    // demo sizes' inner faces (see the start-sheet tests): DEMO 12 3.52, 13 2.88, 14 2.38,
    // 15 1.96, 16 1.61 m/s; DEMO 11 (4.25) is above the velocity limit.
    QStringList listed, velocities;
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"), [&](CDlgStart& sheet) {
        CSizeGrid& grid = *sheet.SizePage()->findChild<CSizeGrid*>();
        listed = WizardDriving::Column(grid, CSizeGrid::kSigla);
        velocities = WizardDriving::Column(grid, CSizeGrid::kVelocity);
    });
    EXPECT_EQ(listed, QStringList({"DEMO 12", "DEMO 13", "DEMO 14", "DEMO 15", "DEMO 16"}));
    EXPECT_EQ(velocities, QStringList({"3.52", "2.88", "2.38", "1.96", "1.61"}));
    ASSERT_EQ(Unit().Row().Sigla, "DEMO 14");
    EXPECT_EQ(Unit().Row().Portata, 12000);
    EXPECT_EQ(Unit().Header().Cliente, "Ospedale Civile");
    EXPECT_TRUE(m_doc->IsModified());

    ASSERT_NO_FATAL_FAILURE(AddSections());
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    const UnitSnapshot saved = UnitSnapshot::Of(Unit());
    const QString number = Unit().Header().PROGRS;
    ASSERT_GE(saved.kinds.size(), kSectionKinds.size());
    EXPECT_EQ(saved.row.Riferimento, "AHU sala 1");

    m_doc->ReplaceOffer(nullptr);   // a fresh document: the offer is closed
    QStringList byCustomer, byNumber;
    m_driver.Then([&](QWidget& dialog) {
        Type(dialog, "customer", QStringLiteral("Ospedale"));
        byCustomer = Column(dialog, "offers", 2);
        QLineEdit* customer = Child<QLineEdit>(dialog, "customer");
        customer->selectAll();
        QTest::keyClick(customer, Qt::Key_Delete);
        Type(dialog, "number", number);
        byNumber = Column(dialog, "offers", 2);
        ClickFirstRow(dialog, "offers");
        Press(dynamic_cast<QDialog&>(dialog), QDialogButtonBox::Ok);
    });
    Run(ID_FILE_OPEN);
    EXPECT_EQ(byCustomer, QStringList{"Ospedale Civile"});
    EXPECT_EQ(byNumber, QStringList{"Ospedale Civile"});

    const UnitSnapshot reloaded = UnitSnapshot::Of(Unit());
    // The load gives the fields the save left unset their defaults; all else comes back as saved.
    COfferteRowAccessor savedHeader = saved.header;
    savedHeader.AComm = QDate::currentDate().year();
    savedHeader.Export = savedHeader.Export.value_or(-1);
    savedHeader.Locked = savedHeader.Locked.value_or(-1);
    COfferteRigheRowAccessor savedRow = saved.row;
    UnitRowRules::ApplyLoadRules(savedRow);
    EXPECT_EQ(HeaderFields(reloaded.header), HeaderFields(savedHeader));
    EXPECT_EQ(RowFields(reloaded.row), RowFields(savedRow));
    EXPECT_EQ(reloaded.header.IDOffer, saved.header.IDOffer);
    EXPECT_EQ(reloaded.row.IDOfferRighe, saved.row.IDOfferRighe);
    EXPECT_EQ(reloaded.kinds, saved.kinds);
    EXPECT_EQ(reloaded.accessories, saved.accessories);
    EXPECT_EQ(reloaded.unitCount, 1u);
    EXPECT_EQ(Unit().GetSectionAt(0)->GetAccessoryValue(m_changedAccessory), m_changedValue);
    EXPECT_FALSE(m_doc->IsModified());

    ASSERT_NO_FATAL_FAILURE(SaveAsTemplate(QStringLiteral("Sala operatoria tipo")));
    const UnitSnapshot templ = UnitSnapshot::Of(Unit());

    // A new offer of another size from the template: its sections, with the chosen size.
    bool listedTemplate = false;
    NewOffer(QStringLiteral("Clinica Nord"), QStringLiteral("DEMO 13"), [&](CDlgStart& sheet) {
        listedTemplate = PickTemplate(sheet, QStringLiteral("Sala operatoria tipo"));
    });
    ASSERT_TRUE(listedTemplate);
    EXPECT_EQ(Unit().Header().Cliente, "Clinica Nord");
    EXPECT_EQ(Unit().Row().Sigla, "DEMO 13");
    EXPECT_EQ(Unit().Row().IDOfferRighe, -1);
    EXPECT_TRUE(Unit().m_bNewOffer);
    EXPECT_FALSE(Unit().m_bTemplateMode);
    EXPECT_EQ(UnitSnapshot::Of(Unit()).kinds, templ.kinds);
    EXPECT_EQ(Unit().GetSectionAt(0)->GetAccessoryValue(m_changedAccessory), m_changedValue);
    EXPECT_EQ(m_frame->SectionViews().size(), templ.kinds.size());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(OfferFlowTest, ATemplateWhoseSectionsCannotBeBuiltKeepsTheSheetOpenAndTheUnitAsItWas)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections());
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    ASSERT_NO_FATAL_FAILURE(SaveAsTemplate(QStringLiteral("Sala operatoria tipo")));
    ASSERT_TRUE(m_archive.Databases().m_dbTemplate.ExecuteSQL(QStringLiteral("UPDATE OFFERTA_SEZIONI SET IDSezione = 9999")));
    COffer* const saved = &Unit();
    const int sections = Unit().GetSectionCount();

    bool stayedOpen = false;
    m_driver.Then([&](QWidget& w) {
        auto& sheet = dynamic_cast<CDlgStart&>(w);
        TypeHeader(sheet, QStringLiteral("Clinica Nord"), QStringLiteral("Blocco operatorio"));
        SizeUnit(sheet, QStringLiteral("DEMO 13"));
        EXPECT_TRUE(PickTemplate(sheet, QStringLiteral("Sala operatoria tipo")));
        Press(sheet, QDialogButtonBox::Ok);
        stayedOpen = sheet.isVisible();
        Press(sheet, QDialogButtonBox::Cancel);
    });
    Run(ID_FILE_NEW);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(m_sink.errors.isEmpty());
    EXPECT_EQ(&Unit(), saved);
    EXPECT_EQ(Unit().GetSectionCount(), sections);
    EXPECT_EQ(Unit().Header().Cliente, "Ospedale Civile");
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(OfferFlowTest, AFurtherUnitOfTheSavedOfferIsSizedAnewAndSavedBesideTheFirst)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections());
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    const int idOffer = Unit().Header().IDOffer;

    m_driver.Then([](QWidget& w) {
        auto& sheet = dynamic_cast<CDlgStart&>(w);
        EXPECT_EQ(sheet.HeaderPage(), nullptr);
        SizeUnit(sheet, QStringLiteral("DEMO 15"));
        Press(sheet, QDialogButtonBox::Ok);
    });
    Run(ID_START_WIZARD);
    EXPECT_EQ(Unit().Header().IDOffer, idOffer);
    EXPECT_EQ(Unit().Header().Cliente, "Ospedale Civile");
    EXPECT_EQ(Unit().Row().IDOfferRighe, -1);
    EXPECT_EQ(Unit().Row().Sigla, "DEMO 15");
    EXPECT_EQ(Unit().GetSectionCount(), 0);
    EXPECT_TRUE(m_frame->SectionViews().empty());
    EXPECT_FALSE(Unit().m_bNewOffer);

    ASSERT_NO_FATAL_FAILURE(AddSections());
    QueueInfoSheet(QStringLiteral("AHU sala 2"), "newUnit");
    Run(ID_FILE_SAVE);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(Unit().Header().IDOffer, idOffer);
    ASSERT_EQ(Unit().m_unitRows.size(), 2u);
    EXPECT_EQ(m_frame->OfferCombo()->count(), 2);
}

TEST_F(OfferFlowTest, NewOnAnUnsavedUnitAsksFirst)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections());
    COffer* const unsaved = &Unit();
    const int sections = Unit().GetSectionCount();

    m_sink.choices = {MessageSink::Choice::Cancel};
    Run(ID_FILE_NEW);   // no sheet: the driver fails on any dialog
    EXPECT_EQ(m_sink.questions.size(), 1);
    EXPECT_EQ(&Unit(), unsaved);
    EXPECT_TRUE(m_doc->IsModified());

    m_sink.choices = {MessageSink::Choice::No};
    m_driver.Then([](QWidget& sheet) { Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Cancel); });
    Run(ID_FILE_NEW);   // the changes may go, but the sheet is cancelled: the unit stays
    EXPECT_EQ(m_sink.questions.size(), 2);
    EXPECT_EQ(&Unit(), unsaved);
    EXPECT_EQ(Unit().GetSectionCount(), sections);

    // Yes saves first (information sheet and number), then the sheet starts the next offer.
    m_sink.choices = {MessageSink::Choice::Yes};
    QueueInfoSheet(QStringLiteral("AHU sala 1"));
    m_driver.Then([](QWidget& numberDialog) { Click(numberDialog, "ok"); });
    NewOffer(QStringLiteral("Clinica Nord"), QStringLiteral("DEMO 12"));
    EXPECT_EQ(m_sink.questions.size(), 3);
    EXPECT_EQ(Unit().Header().Cliente, "Clinica Nord");
    EXPECT_EQ(Unit().GetSectionCount(), 0);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(OfferFlowTest, AnOpenedUnitIsRecalculatedAndPricedAsSavedSoItCanBeSavedAgain)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    // No water coil: its rating is not stored, so an opened unit with one asks for it again.
    ASSERT_NO_FATAL_FAILURE(AddSections({10, 21}));
    const UnitPrice first = Unit().GetUnitPrice();
    ASSERT_FALSE(first.structure.empty());
    const UnitPrice::Line packing = first.structure.back();   // the costing adds the packing last
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    const QString dimensions = UnitInfoTexts::DimensionsText(Unit());

    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));
    ASSERT_TRUE(Unit().HasPrice()) << Unit().GetUnitPrice().error.toStdString();
    EXPECT_EQ(Unit().GetUnitPrice().total, first.total);
    EXPECT_EQ(LineNamed(Unit().GetUnitPrice().structure, packing.label), packing.price) << "the same unit prices the same";
    EXPECT_EQ(UnitInfoTexts::DimensionsText(Unit()), dimensions);
    m_frame->UpdateCommandStates();
    EXPECT_TRUE(m_frame->Commands().IsEnabled(ID_FILE_SAVE));

    // Saved again and opened once more: still the same price.
    QueueInfoSheet(QStringLiteral("AHU sala 1"));
    Run(ID_FILE_SAVE);
    EXPECT_FALSE(m_doc->IsModified()) << m_sink.shown.join("; ").toStdString();
    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));
    EXPECT_EQ(Unit().GetUnitPrice().total, first.total);
}

TEST_F(OfferFlowTest, ThePropertyPaneShowsTheCustomerAndTheCurrentPrice)
{
    const auto unitItem = [this](int row) {
        QTreeWidget* list = m_frame->findChild<CWorkspacePropsBar*>()->List();
        return list->topLevelItem(0)->child(row)->text(1);
    };
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    EXPECT_EQ(unitItem(0), QStringLiteral("Ospedale Civile"));
    EXPECT_TRUE(unitItem(1).isEmpty()) << "not priced yet";
    ASSERT_NO_FATAL_FAILURE(AddSections({10, 21}));
    const QString price = FormatCurrency(Unit().GetUnitPrice().total) + QStringLiteral(" €");
    EXPECT_EQ(unitItem(1), price);
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));
    EXPECT_EQ(unitItem(0), QStringLiteral("Ospedale Civile"));
    EXPECT_EQ(unitItem(1), price) << "the reopened unit is priced again";
}

// Records what the wait dialog shows while a unit is opened, and whether the frame is
// disabled meanwhile (no second command can start).
class WaitDialogWatch : public QObject
{
public:
    explicit WaitDialogWatch(QWidget& frame) : m_frame(frame) { qApp->installEventFilter(this); }
    ~WaitDialogWatch() override { qApp->removeEventFilter(this); }

    QString caption;
    QStringList lines;
    bool frameDisabled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* wait = qobject_cast<CWaitDialog*>(watched);
        if (wait && (event->type() == QEvent::Show || event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)) {
            caption = wait->windowTitle();
            frameDisabled = frameDisabled || !m_frame.isEnabled();
            for (QLabel* label : wait->findChildren<QLabel*>())
                if (!label->text().isEmpty() && !lines.contains(label->text()))
                    lines << label->text();
        }
        return false;
    }

private:
    QWidget& m_frame;
};

TEST_F(OfferFlowTest, OpeningAUnitShowsTheWaitDialogWithItsReference)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections({10, 21}));
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    WaitDialogWatch watch(*m_frame);
    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));
    EXPECT_EQ(watch.caption, g_Language.GetText(12700));
    EXPECT_TRUE(watch.lines.contains(g_Language.GetText(25040) + QStringLiteral(" AHU sala 1"))) << watch.lines.join("|").toStdString();
    EXPECT_TRUE(watch.frameDisabled);
    EXPECT_TRUE(m_frame->isEnabled()) << "enabled again after the load";
    EXPECT_TRUE(m_frame->findChildren<CWaitDialog*>().isEmpty());
}

TEST_F(OfferFlowTest, AnOpenedUnitTakesItsPackingTimeMachineCodesAndCasingClassesFromTheCatalogueAgain)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    const UnitSizeData sized = Unit().SizeData();
    ASSERT_GT(sized.packingTime, 0.0);
    ASSERT_NO_FATAL_FAILURE(AddSections({10, 21}));
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));
    EXPECT_EQ(Unit().SizeData().packingTime, sized.packingTime);
    EXPECT_EQ(Unit().SizeData().machineCodes, sized.machineCodes);
    // The demo panel and insulation of a new offer have their EN 1886 classes in the catalogue.
    for (const QString& casingClass : Unit().SizeData().casingClass)
        EXPECT_NE(casingClass, QStringLiteral("//"));
}

TEST_F(OfferFlowTest, ThePropertyPaneListsTheEcodesignFiguresOfAUnitWithTheOption)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
    ASSERT_NO_FATAL_FAILURE(AddSections({10, 21}));
    QTreeWidget* list = m_frame->findChild<CWorkspacePropsBar*>()->List();
    // The unit group, the modules of the priced (so panelised) unit, then the Ecodesign group.
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Modules"));
    QTreeWidgetItem* group = list->topLevelItem(2);
    EXPECT_EQ(group->text(0), QStringLiteral("Ecodesign"));
    QStringList names;
    QString sfp;
    for (int i = 0; i < group->childCount(); ++i) {
        names << group->child(i)->text(0);
        if (group->child(i)->text(0) == QStringLiteral("SFPInt"))
            sfp = group->child(i)->text(1);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Max SFPInt 2018"))) << names.join("|").toStdString();
    EXPECT_TRUE(names.last().endsWith(QStringLiteral(" F7"))) << "a supply-only unit lists the fine filter last";
    // The fan is chosen: the costing and the pane state an SFPint.
    EXPECT_GT(Unit().GetUnitPrice().sfpInt, 0.0);
    EXPECT_TRUE(sfp.endsWith(QStringLiteral(" W/(m³/s)"))) << sfp.toStdString();
    EXPECT_NE(sfp, QStringLiteral("- W/(m³/s)"));

    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 0; });
    m_frame->SendMessage(WM_OVU_UNIT_CHANGED, 0, 0);
    EXPECT_EQ(list->topLevelItemCount(), 2) << "no Ecodesign group without the option";
}

TEST_F(OfferFlowTest, ASizeChosenInTheStartSheetGivesTheUnitItsDimensionsAtOnce)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    EXPECT_GT(Unit().Row().AltezzaMacchina, 0.0);
    EXPECT_FALSE(UnitInfoTexts::DimensionsText(Unit()).contains(QStringLiteral("x0x"))) << UnitInfoTexts::DimensionsText(Unit()).toStdString();
    ASSERT_NO_FATAL_FAILURE(AddSections());
    EXPECT_GT(Unit().m_dLength, 0.0);
}

TEST_F(OfferFlowTest, SizeSelectionResizesTheUnitAndKeepsItsSections)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections());
    const std::vector<int> kinds = UnitSnapshot::Of(Unit()).kinds;
    const double height = Unit().Row().AltezzaMacchina;

    m_driver.Then([](QWidget& w) {
        auto& sheet = dynamic_cast<CSelAHUDlgSheet&>(w);
        ASSERT_NE(sheet.SizingPage(), nullptr);
        Type(*sheet.SizingPage(), "flow", QStringLiteral("12000"));
        Click(*sheet.SizingPage(), "select");
        MarkSize(*sheet.SizingPage()->findChild<CSizeGrid*>(), QStringLiteral("DEMO 16"));
        Press(sheet, QDialogButtonBox::Ok);
    });
    Run(ID_SELECT_SIZE);
    EXPECT_EQ(Unit().Row().Sigla, "DEMO 16");
    EXPECT_EQ(UnitSnapshot::Of(Unit()).kinds, kinds);
    EXPECT_GT(Unit().Row().AltezzaMacchina, height) << "a larger size, a taller unit";
    EXPECT_GT(Unit().m_dLength, 0.0);
    EXPECT_EQ(m_frame->SectionViews().size(), kinds.size());
    EXPECT_TRUE(m_doc->IsModified());

    // The frame's message does the same while section views are shown.
    m_driver.Then([](QWidget& sheet) { Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Cancel); });
    EXPECT_EQ(m_frame->SendMessage(WM_OVU_SELECT_SIZE, 0, 0), 1);
    EXPECT_EQ(Unit().Row().Sigla, "DEMO 16");
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(OfferFlowTest, TheTreatmentOnlyCommandWritesTheDesignStates)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    m_driver.Then([](QWidget& w) {
        auto& sheet = dynamic_cast<CSelAHUDlgSheet&>(w);
        ASSERT_NE(sheet.TreatmentPage(), nullptr);
        Type(*sheet.TreatmentPage(), "winterOutdoor0", QStringLiteral("-12"));
        Press(sheet, QDialogButtonBox::Ok);
    });
    Run(ID_SELECT_SIZE_TREATMENT);
    EXPECT_DOUBLE_EQ(Unit().GetWinterOutdoor().dTemp, -12.0);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(OfferFlowTest, TheConfirmedTreatmentSettingsAreSavedAndReopened)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    bool recovery = false;
    {
        CDlgTratSheet sheet(*m_doc, nullptr);
        sheet.show();
        Type(*sheet.WinterPage(), "TEMPINVESTERNA", QStringLiteral("-9"));
        Type(*sheet.WinterPage(), "UMINVESTERNA", QStringLiteral("75"));
        QCheckBox* box = sheet.WinterPage()->findChildren<QCheckBox*>().front();
        QTest::mouseClick(box, Qt::LeftButton);
        recovery = box->isChecked();
        sheet.Tabs()->setCurrentWidget(sheet.SummerPage());
        Type(*sheet.SummerPage(), "TEMPESTESTERNA", QStringLiteral("34"));
        Type(*sheet.SummerPage(), "UMESTESTERNA", QStringLiteral("45"));
        Press(sheet, QDialogButtonBox::Ok);
        ASSERT_EQ(sheet.result(), QDialog::Accepted) << m_sink.shown.join("; ").toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(AddSections());
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));

    EXPECT_DOUBLE_EQ(Unit().GetWinterOutdoor().dTemp, -9.0);
    EXPECT_DOUBLE_EQ(Unit().GetWinterOutdoor().dHumidity, 75.0);
    EXPECT_DOUBLE_EQ(Unit().GetSummerOutdoor().dTemp, 34.0);
    EXPECT_DOUBLE_EQ(Unit().GetSummerOutdoor().dHumidity, 45.0);
    CDlgTratSheet again(*m_doc, nullptr);
    EXPECT_DOUBLE_EQ(again.Model().Values().states.tempInvEsterna, -9.0);
    EXPECT_DOUBLE_EQ(again.Model().Values().states.tempEstEsterna, 34.0);
    EXPECT_EQ(again.WinterPage()->findChildren<QCheckBox*>().front()->isChecked(), recovery);
}

TEST_F(OfferFlowTest, ReloadOfferLoadsTheTemplateUnitTheUnitNamesAsANewUnitOfTheOffer)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections());
    ASSERT_NO_FATAL_FAILURE(SaveAsTemplate(QStringLiteral("Sala operatoria tipo")));
    const UnitSnapshot templ = UnitSnapshot::Of(Unit());
    COffer* const before = &Unit();

    EXPECT_EQ(m_frame->SendMessage(WM_OVU_RELOAD_OFFER, 1, 0), 1);
    EXPECT_NE(&Unit(), before) << "the template unit was read again";
    EXPECT_EQ(UnitSnapshot::Of(Unit()).kinds, templ.kinds);
    EXPECT_EQ(UnitSnapshot::Of(Unit()).accessories, templ.accessories);
    EXPECT_EQ(Unit().Row().IDOfferRighe, -1) << "the next save inserts a new unit row";
    EXPECT_FALSE(Unit().m_bTemplateMode);
    EXPECT_EQ(m_frame->SectionViews().size(), templ.kinds.size());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

} // namespace

namespace {

// The sample offer a new user's archive starts with (made by the program itself): every unit
// opens through the frame's unit list with all its sections, recalculated and priced at the price
// it was saved with, without a section to calculate again; saved and reopened through the frame
// it prices the same again.
TEST_F(OfferFlowTest, EveryUnitOfTheSampleOfferOpensPricedAndPricesTheSameOnceSavedAndReopened)
{
    ASSERT_TRUE(CoilEngine::Load());   // the makers' engines, as start-up loads them
    ASSERT_EQ(m_archive.StoreSampleOffer(), QString());
    ASSERT_NO_FATAL_FAILURE(Reopen(1));
    QComboBox* units = m_frame->OfferCombo();
    ASSERT_EQ(units->count(), 4);
    for (int i = 0; i < units->count(); ++i) {
        if (i > 0) {
            ASSERT_TRUE(m_commands->OnOfferComboSelChange(i)) << m_sink.shown.join("; ").toStdString();
        }
        const std::string name = units->itemText(i).toStdString();
        EXPECT_GE(Unit().GetSectionCount(), 4) << name;
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(Unit().HasPrice()) << name << ": " << Unit().GetUnitPrice().error.toStdString();
        EXPECT_TRUE(Unit().AllSectionsValid()) << name;
        const Currency opened = Unit().GetUnitPrice().total;
        EXPECT_EQ(CurrencyToDouble(opened), Unit().Row().PREZZOPREC) << name << ": the price it was saved with";
        EXPECT_TRUE(m_frame->Commands().IsEnabled(ID_FILE_SAVE)) << name;
        m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
        Run(ID_CALC_PRICE);
        EXPECT_EQ(Unit().GetUnitPrice().total, opened) << name;
        QueueInfoSheet(Unit().Row().Riferimento);
        Run(ID_FILE_SAVE);
        EXPECT_FALSE(m_doc->IsModified()) << name;
        ASSERT_NO_FATAL_FAILURE(Reopen(1));
        if (i > 0) {
            ASSERT_TRUE(m_commands->OnOfferComboSelChange(i)) << m_sink.shown.join("; ").toStdString();
        }
        ASSERT_TRUE(Unit().HasPrice()) << name << ": " << Unit().GetUnitPrice().error.toStdString();
        EXPECT_EQ(Unit().GetUnitPrice().total, opened) << name << " reopened";
    }
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The price command's sheet, glossary page: an item taken in the glossary picker is added with
// its price and cents, its quantity changes its amount, a quantity that is not a whole number
// is refused; OK gives the lines to the unit, which saves them and opens them again.
TEST_F(OfferFlowTest, AGlossaryLinePickedOnThePriceSheetIsPricedSavedAndReopened)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections({10, 21}));
    const QString item = QStringLiteral("Supporti antivibranti a molla");   // demo glossary, 212.75
    QString sumShown;
    m_driver.Then([&](QWidget& sheet) {
        auto* page = Child<CGlossaryPricePage>(sheet, "glossaryPage");
        QTimer::singleShot(0, [&] {   // the picker opens inside this step
            QWidget& picker = *QApplication::activeModalWidget();
            QTableView* grid = Child<QTableView>(picker, "glossary");
            const QModelIndexList found = grid->model()->match(grid->model()->index(0, CGlossaryModel::Descrizione),
                                                               Qt::DisplayRole, item, 1, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            grid->setCurrentIndex(found.front());
            Click(picker, "ok");
        });
        Click(*page, "addGlossary");
        QTableWidget* lines = Child<QTableWidget>(*page, "glossaryLines");
        ASSERT_EQ(lines->rowCount(), 1);
        lines->item(0, 1)->setText(QStringLiteral("2"));
        lines->item(0, 1)->setText(QStringLiteral("1,5"));   // refused: stays 2
        EXPECT_EQ(lines->item(0, 1)->text(), QStringLiteral("2"));
        EXPECT_EQ(lines->item(0, 3)->text(), FormatCurrency(Currency(425, 5000)));   // 2 x 212.75
        sumShown = Child<QLabel>(*page, "glossarySum")->text();
        dynamic_cast<QDialog&>(sheet).accept();
    });
    Run(ID_CALC_PRICE);
    EXPECT_TRUE(sumShown.contains(FormatCurrency(Currency(425, 5000)))) << sumShown.toStdString();
    EXPECT_TRUE(m_sink.Said(QStringLiteral("9999"))) << "the refused quantity is told";
    ASSERT_EQ(Unit().m_aGlossaryRows.size(), 1u);
    EXPECT_EQ(Unit().m_aGlossaryRows.front().Descr, item);
    EXPECT_EQ(Unit().m_aGlossaryRows.front().Numero, 2);

    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    ASSERT_NO_FATAL_FAILURE(Reopen(Unit().Header().IDOffer));
    ASSERT_EQ(Unit().m_aGlossaryRows.size(), 1u);
    EXPECT_EQ(Unit().m_aGlossaryRows.front().Amount(), Currency(425, 5000));
    EXPECT_TRUE(Unit().m_aGlossaryRows.front().Glossario.contains(QStringLiteral("molla")));
}

// A plate added from the palette to a new unit opens its page with the streams of the unit it
// now stands in: the supply and return flows typed on the size page, not 0 m³/h.
TEST_F(OfferFlowTest, AnAddedPlateOpensItsPageWithTheUnitsStreams)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"), [](CDlgStart& sheet) {
        Type(*sheet.SizePage(), "returnAirFlow", QStringLiteral("11000"));
        Click(*sheet.SizePage(), "select");
        MarkSize(*sheet.SizePage()->findChild<CSizeGrid*>(), QStringLiteral("DEMO 14"));
    });
    ASSERT_EQ(Unit().Row().portatarip, 11000);
    ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kPlateRecovery)),
                                   kPaletteAppend),
              1);
    int plate = -1;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        if (Unit().GetSectionAt(i)->GetKind() == kPlateRecovery)
            plate = i;
    ASSERT_GE(plate, 0);
    ASSERT_LT(plate, static_cast<int>(m_frame->SectionViews().size()));
    IPaneView* view = m_frame->SectionViews()[static_cast<size_t>(plate)];
    view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    QWidget* page = view->PaneWidget();
    ASSERT_NE(page, nullptr);
    const auto* outdoor = page->findChild<QDoubleSpinBox*>(QStringLiteral("outdoorFlow"));
    const auto* exhaust = page->findChild<QDoubleSpinBox*>(QStringLiteral("exhaustFlow"));
    ASSERT_TRUE(outdoor && exhaust);
    EXPECT_DOUBLE_EQ(outdoor->value(), 12000.0);
    EXPECT_DOUBLE_EQ(exhaust->value(), 11000.0);
}

} // namespace

// Sections the rules insert on their own are told in a message, not only on the status bar: a
// bag filter at the head of the unit needs an inspection section in front of it.
TEST_F(OfferFlowTest, AnInspectionTheRulesInsertIsToldInAMessage)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    // A rotary filter needs a door on one side, and a silencer behind it has none.
    ASSERT_NO_FATAL_FAILURE(AddSections({kRotaryFilter, kSilencer}));
    m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    Run(ID_CALC_PRICE);
    ASSERT_EQ(Unit().GetSectionAt(0)->GetKind(), kInspection);
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(71010).arg(1))) << m_sink.shown.join("; ").toStdString();
}

// A disabled command says why on its status tip (and its button's tooltip): saving before the
// unit is priced, printing the whole offer while it holds one unit, the order before the unit
// has its bill of materials.
TEST_F(OfferFlowTest, DisabledCommandsSayWhy)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    const auto tip = [this](int command) {
        m_frame->UpdateCommandStates();
        return m_frame->CommandAction(command)->statusTip();
    };
    ASSERT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(tip(ID_FILE_SAVE).isEmpty()) << "an unpriced unit can be saved";
    EXPECT_TRUE(m_frame->CommandAction(ID_FILE_SAVE)->isEnabled());

    ASSERT_NO_FATAL_FAILURE(AddSections({kBagFilter, kSilencer}));
    m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    Run(ID_CALC_PRICE);
    EXPECT_TRUE(tip(ID_FILE_SAVE).isEmpty());
    ASSERT_NO_FATAL_FAILURE(SaveNewOffer(QStringLiteral("AHU sala 1")));
    EXPECT_EQ(tip(ID_PRINT_COMPLETE_OFFER), g_Language.GetText(195113));
    EXPECT_FALSE(m_frame->CommandAction(ID_PRINT_COMPLETE_OFFER)->isEnabled());
    EXPECT_TRUE(tip(ID_EXPORT_OFFER).isEmpty());
    if (Unit().m_aBillOfMaterials.empty())
        EXPECT_EQ(tip(ID_SEND_ORDER), g_Language.GetText(195116));
    else
        EXPECT_TRUE(tip(ID_SEND_ORDER).isEmpty());
}

// The order year the user typed stays what it is through saves and reopenings: a save that asks
// nothing of it leaves it as it was.
TEST_F(OfferFlowTest, TheOrderYearTypedIsKeptThroughSaves)
{
    NewOffer(QStringLiteral("Ospedale Civile"), QStringLiteral("DEMO 14"));
    ASSERT_NO_FATAL_FAILURE(AddSections({kBagFilter, kSilencer}));
    m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    Run(ID_CALC_PRICE);
    m_driver.Then([=](QWidget& sheet) {
        Type(sheet, "unitReference", QStringLiteral("AHU sala 1"));
        Type(sheet, "commissionYear", QStringLiteral("2019"));
        Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok);
    });
    m_driver.Then([](QWidget& numberDialog) { Click(numberDialog, "ok"); });
    Run(ID_FILE_SAVE);
    ASSERT_FALSE(m_doc->IsModified());
    const qint64 offer = Unit().Header().IDOffer;
    EXPECT_EQ(Unit().Header().AComm, 2019);
    ASSERT_NO_FATAL_FAILURE(Reopen(offer));
    EXPECT_EQ(Unit().Header().AComm, 2019);

    // Saved again with the sheet as it opens.
    QString shown;
    m_driver.Then([&](QWidget& sheet) {
        shown = Child<QLineEdit>(sheet, "commissionYear")->text();
        Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok);
    });
    Run(ID_FILE_SAVE);
    EXPECT_EQ(shown, QStringLiteral("2019"));
    ASSERT_NO_FATAL_FAILURE(Reopen(offer));
    EXPECT_EQ(Unit().Header().AComm, 2019);
}

// The price command counts what the user typed in the open view and had not stored yet: the
// views store first, the unit is priced with it, and the open view, reloaded after the price,
// still shows it.
TEST_F(OfferFlowTest, ThePriceCommandKeepsWhatWasTypedInTheOpenView)
{
    ASSERT_NO_FATAL_FAILURE(TypeHumidifierInlet());
    m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    Run(ID_CALC_PRICE);
    ASSERT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
    ExpectTypedInletKept("the price");
}

// The print preview, like the price, counts what was typed in the open view: the information
// sheet in its preview mode is confirmed, the unit is priced with the typed inlet, the preview
// shows, and the open view, reloaded from its section, still shows the inlet.
TEST_F(OfferFlowTest, ThePrintPreviewKeepsWhatWasTypedInTheOpenView)
{
    new CPrintCommands(*m_frame, *m_doc, m_archive.Databases(), QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"),
                       kPrintRowHeight);   // a child of the frame
    ASSERT_NO_FATAL_FAILURE(TypeHumidifierInlet());
    m_driver.Then([](QWidget& sheet) { Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok); });
    QString preview;
    m_driver.Then([&preview](QWidget& dialog) {
        preview = dialog.objectName();
        dynamic_cast<QDialog&>(dialog).reject();
    });
    Run(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(preview, QStringLiteral("reportPreview")) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
    ExpectTypedInletKept("the print");
}
