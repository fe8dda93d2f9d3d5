#pragma once
// The price items of the three dampers of a heat-recovery section and of their options, with their
// bill-of-materials rows and the quotation rows they give: each fitted damper at its grid price
// (price list 0; the recirculation damper less discount 4) under the article code of its size
// variant, its bill-of-materials row naming the blade material's article (SE00Z, SE00A, ...; SE0RI
// for a heated outdoor or exhaust damper), a manual control by the damper's face (COMMANSER1 up to
// 0.5 m², COMMANSER2 up to 1.2 m², COMMANSER3 above) or an actuator (ACC01), flexible joints by
// the metre of damper perimeter (GIUNTI), rain louvres at the damper grid's louvre price less
// discount 5 (price list 2; a damper of the outdoor damper's size shares the outdoor louvre's
// item) and bird screens by the m² of damper face (RETEANTIVOLATILIxSERRANDE). An exhaust damper
// of the size of the outdoor damper (or else of the recirculation damper), heated alike, is
// carried by that damper's item and row at its price, so that dampers of one size make one item.
// Options count a damper of count 0 as one. The items fill the section's fixed positions
// (RecoveryPriceSlots): options of one price share their position's item, a bird screen of another
// size is appended behind them. A price that cannot be found leaves its item invalid with the
// reason noted on the section. Used by the section for one price calculation, after it has laid
// out the fixed positions; UI thread only.
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryDamperLine.h"

#include <vector>

struct DamperMaterial;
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
    // The size-class accessory code of a unit of size number `size`: ACC05A below 8, ACC05B up
    // to 14, ACC05C above.
    static QString SizeClassCode(int size);

private:
    struct Listed
    {
        Currency price;
        QString code;
    };

    void AddDamper(CRecuperatoreSect::Damper which);
    // The item of an earlier damper of the same size and heating that `which` joins; -1 none.
    int SameSizeItem(CRecuperatoreSect::Damper which) const;
    void JoinItem(int item, const QString& line, double quantity);
    // The bird screen's position for `damper`: its fixed one when free or holding a screen of
    // the same size; else -1 (a further item).
    int BirdScreenSlot(const PanelDivisionInfo& damper) const;
    // The two items that carry a price but no quantity: the actuator and the size class.
    void SetUnchargedItem(int slot, const QString& code);
    void AddControl(CRecuperatoreSect::Damper which);
    void AddOptions(CRecuperatoreSect::Damper which);
    Listed FromPriceList(const QString& code);
    Currency FromDamperGrid(int priceList, const PanelDivisionInfo& damper);
    // Fills the item at fixed position `slot` (or joins it when it is in use already); a slot
    // of -1 appends a further item.
    // `bomCode` names the bill-of-materials row's article when it differs from the item's code.
    void AddItem(int slot, const QString& line, const Currency& price, double quantity, const QString& code,
                 const QString& bomText, const QString& bomCode = QString());
    // The material of the damper's blades and its article code (the heated one for a heated
    // outdoor or exhaust damper).
    DamperMaterial MaterialOf(CRecuperatoreSect::Damper which) const;
    // The louvre's position: the outdoor louvre's for the outdoor damper and for a damper of the
    // outdoor damper's size, else the damper's own.
    int LouvreSlot(CRecuperatoreSect::Damper which) const;

    CRecuperatoreSect& m_section;
    std::vector<RecoveryDamperLine> m_lines;
    QString m_screenSize;   // size text of the dampers the fixed bird-screen item carries
};
