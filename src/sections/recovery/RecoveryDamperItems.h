#pragma once
// The price items of the three dampers of a heat-recovery section and of their options, with
// their bill-of-materials rows and the quotation rows they give: each fitted damper at its grid
// price (price list 0; the recirculation damper less discount 4; a heated damper in the heated
// material), a manual control by the damper's face (COMMANSER1 up to 0.5 m², COMMANSER2 up to
// 1.2 m², COMMANSER3 above) or an actuator (ACC01), flexible joints by the metre of damper
// perimeter (GIUNTI), rain louvres at the damper grid's louvre price (price list 2; the other
// dampers' less discount 5) and bird screens by the m² of damper face
// (RETEANTIVOLATILIxSERRANDE). An exhaust damper of the size of the outdoor damper (or else of
// the recirculation damper), heated alike, is carried by that damper's item and row at its
// price, so that dampers of one size make one item. Options count a damper of count 0 as one.
// A price that cannot be
// found leaves its item invalid with the reason noted on the section. Used by the section for one
// price calculation; UI thread only.
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryDamperLine.h"

#include <array>
#include <vector>

struct priceInfo;

class RecoveryDamperItems
{
public:
    explicit RecoveryDamperItems(CRecuperatoreSect& section) : m_section(section) {}

    // Appends the items and rows to the section's; the quotation rows they give, in offer order.
    std::vector<RecoveryDamperLine> Build();

    // The manual-control price code of a damper of `area` m².
    static QString ManualControlCode(double area);
    // The flexible joint around one damper, m: 2 x (width + height) / 1000.
    static double JointLength(const PanelDivisionInfo& damper);

private:
    struct Listed
    {
        Currency price;
        QString code;
    };

    void AddDamper(CRecuperatoreSect::Damper which);
    // The item of an earlier damper of the same size and heating that `which` joins; -1 none.
    int SameSizeItem(CRecuperatoreSect::Damper which) const;
    void JoinItem(int item, const QString& line, int count);
    void AddControl(CRecuperatoreSect::Damper which);
    void AddOptions(CRecuperatoreSect::Damper which);
    Listed FromPriceList(const QString& code);
    Currency FromDamperGrid(int priceList, const PanelDivisionInfo& damper);
    void AddItem(const QString& line, const Currency& price, double quantity, const QString& code,
                 const QString& bomText);
    QString MaterialWord(const CSerrandeSect& damper) const;

    CRecuperatoreSect& m_section;
    std::vector<RecoveryDamperLine> m_lines;
    std::array<int, CRecuperatoreSect::kDamperCount> m_damperItems{-1, -1, -1};   // price item of each damper
};
