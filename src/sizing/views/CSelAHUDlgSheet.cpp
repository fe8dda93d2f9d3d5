#include "sizing/views/CSelAHUDlgSheet.h"

#include "ui/IOvuDocument.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "sections/core/SectionKind.h"
#include "sizing/MachineSizeReader.h"
#include "sizing/SizingCommit.h"
#include "sizing/views/CSelAHUDlgPage1.h"
#include "sizing/views/CSelAHUDlgPageTrat.h"
#include "sizing/views/CDlgTratSheet.h"
#include "sizing/UnitTreatmentDesign.h"
#include "sizing/views/TreatmentAppliedHints.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "offer/OvuHints.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CSelAHUDlgSheet::CSelAHUDlgSheet(IOvuDocument& doc, CDatabases& databases, const CLanguage& texts, int mode,
                                 QWidget* parent)
    : QDialog(parent), m_doc(doc), m_databases(databases), m_texts(texts), m_nMode(mode),
      m_climate(databases.m_dbMacchine)
{
    setObjectName(QStringLiteral("sizingSheet"));
    setWindowTitle(m_texts.GetText(26190));
    const COffer& unit = *m_doc.GetOffer();
    auto* tabs = new QTabWidget(this);
    if (mode == kSizing) {
        m_sizing.Init(unit.Row(), unit.SizeData(), unit.HasReturnPart());
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            m_sizing.sprayHumidifier = m_sizing.sprayHumidifier || unit.GetSectionAt(i)->GetKind() == kSprayHumidifier;
        m_page1 = new CSelAHUDlgPage1(m_texts, m_sizing, m_climate, this);
        tabs->addTab(m_page1, m_texts.GetText(26200));
    } else {
        m_treatment.Init(unit.Row(), unit.SizeData(), unit.Row().Portata, unit.Row().portatarip, unit.HasReturnPart(),
                         unit.HasMixingOrRecovery());
        m_pageTrat = new CSelAHUDlgPageTrat(m_texts, m_treatment, this);
        tabs->addTab(m_pageTrat, m_texts.GetText(167660));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(m_texts.GetText(26005));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelAHUDlgSheet::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
}

bool CSelAHUDlgSheet::Run(IOvuDocument& doc, int mode, QWidget* parent, int* chosenMachine)
{
    CSelAHUDlgSheet sheet(doc, CDatabases::App(), g_Language, mode, parent);
    if (!sheet.Open() || sheet.exec() != QDialog::Accepted)
        return false;
    if (chosenMachine)
        *chosenMachine = sheet.ChosenMachine();
    return true;
}

bool CSelAHUDlgSheet::Open()
{
    if (m_nMode != kSizing)
        return true;
    std::vector<MachineSizeRow> sizes;
    QString error;
    if (!MachineSizeReader::Read(m_databases.m_dbMacchine, sizes, error)) {
        ShowError(error);
        return false;
    }
    m_sizing.SetSizes(std::move(sizes));
    m_sizing.OpenOnUnitSize(m_doc.GetOffer()->Row().IDMacchina);
    return m_page1->Open();
}

void CSelAHUDlgSheet::OnOK()
{
    if (m_nMode == kSizing ? CommitSizing() : CommitTreatment()) {
        m_doc.SetModifiedFlag(true);
        accept();
    }
}

bool CSelAHUDlgSheet::CommitSizing()
{
    if (!m_page1->ReadControls())
        return false;
    if (const auto problem = m_sizing.Check()) {
        ShowError(m_texts.GetText(problem->textId));
        return false;
    }
    QString error;
    if (!SizingCommit::ApplySizing(m_sizing, m_databases.m_dbMacchine, *m_doc.GetOffer(), error)) {
        ShowError(error);
        return false;
    }
    m_nChosenMachine = m_sizing.ChosenKey();
    COffer& unit = *m_doc.GetOffer();
    unit.SetMachine(m_nChosenMachine);   // a section that cannot follow is marked invalid
    unit.UpdateAirStates();
    return true;
}

bool CSelAHUDlgSheet::CommitTreatment()
{
    if (!m_pageTrat->ReadControls())
        return false;
    if (const auto problem = m_treatment.Check()) {
        ShowError(m_texts.GetText(problem->textId));
        return false;
    }
    COffer& unit = *m_doc.GetOffer();
    m_doc.UpdateAllViews(nullptr, HINT_TREATMENT_START);
    COfferteRigheRowAccessor row = unit.Row();
    UnitSizeData size = unit.SizeData();
    m_treatment.ApplyTo(row, size);
    unit.ApplyRowEdit(row, size);
    // The recoveries and coils take the new design states (or say why they cannot); the price
    // made with the old ones no longer holds.
    const QStringList messages = UnitTreatmentDesign::Run(unit, AppCoilRatingEngine::Instance());
    if (!messages.isEmpty())
        ShowWarning(m_texts.GetText(CDlgTratSheet::kTextCoilsNotRated) + QLatin1Char('\n') + messages.join(QLatin1Char('\n')));
    TreatmentAppliedHints::Send(m_doc, nullptr, unit.HasReturnPart());
    return true;
}
