#pragma once
// Mixing box with one, two or three dampers (kinds 6, 7, 8). Its damper (the section's damper
// record) is sized at the unit's damper face velocity for the box's sizing air flow; the box
// adds the damper's weight and its fixed pressure drop, and answers the damper variables of the
// catalogue formulas. Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/MixingBoxAir.h"

class CCamereMiscela : public CBaseSectGrid
{
public:
    static constexpr int kDamperTypeAccessory = 21;   // kinds 6 and 7: 52 no damper, 475 internal
    static constexpr int kNoDamperValue = 52;
    static constexpr int kLocationAccessory = 26;     // kinds 6 and 7: top, side or front wall
    static constexpr int kThreeBoxTypeAccessory = 176;   // kind 8: 479 no damper
    static constexpr int kThreeBoxNoDamperValue = 479;
    static constexpr int kThreeBoxLocationAccessory = 41;

    CCamereMiscela(ISectionUnit* unit, int kind);

    // Around a transport split the box counts with its length, or with half of it on either
    // side when it is a long transport-split box.
    double GetSplitLengthBefore() const override { return SplitPart(); }
    double GetSplitLengthAfter() const override { return SplitPart(); }
    // A one-damper box whose damper sits on a side wall (accessory 26), so that a transport split
    // can pass through it.
    static bool IsTransportSplitBox(const CBaseSect& section);

    // The base data; a change of machine size drops the box's own flows, so that the next check
    // takes them from the part again.
    bool LoadCatalogData() override;
    // The accessories, then the box's row of SEZIONE_CAMEREMISCELA (air flow and sizing air flow),
    // written whether or not the box is valid so that its settings come back.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    // The box's flows from its SEZIONE_CAMEREMISCELA row; a sizing flow that is empty or 0 is the
    // air flow. Without a row (a box stored while it was not valid, by earlier versions) the flows
    // stay empty and come from the part; false, with `error`, only when the table cannot be read.
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;

    // Valid only while the supply part carries air, and for a three-damper box the return part.
    bool IsValid() const override;
    // Second pass: the box without flows of its own takes its part's, then sizes its damper.
    bool CheckSection(bool firstPass) override;
    // Sheet metal plus 16 kg/m² of damper face; 0 when not valid.
    double GetWeight() override;
    // 50 Pa through a one- or three-damper box with a damper, 75 Pa through a two-damper box.
    double GetPressureDrop() override;
    // SERR50 (the box's flow is below 55 % of 2.75 m/s through the supply face), HSERR1/LSERR1
    // (its damper's height and width, mm), then the base variables.
    std::optional<double> GetFormulaVariable(const QString& name) const override;

    // The air flow the damper is sized for (m³/h): a one-damper box takes the part's whole flow
    // when its own sizing flow is more than 66 % of it, else 40 % of the part's flow.
    static double DamperSizingFlow(int kind, double sizingFlow, double partFlow);
    // 1 when `airFlow` (m³/h) is below 55 % of the flow at 2.75 m/s through a face of
    // `width` x `height` mm, else 0.
    static int Serr50(double airFlow, double width, double height);
    // kg of a damper of `height` x `width` mm at 16 kg/m².
    static double DamperWeight(double height, double width);

    MixingBoxAir m_air;

private:
    double SplitPart() const;
    double PartFlow(int position) const;
    bool HasOwnDamper() const;
    void SizeDampers();
};
