#pragma once
// What the formula parser's section tests (ISBATTERIA, ISLAST, ISPEZ, ISOMEGA, TIPOSECT, ...)
// need to know of the section being priced and of its neighbours on the same deck. The section
// framework implements it (a section answers for itself; its neighbours are sections too), tests
// implement it with small fakes. Borrowed by the parser for one evaluation; UI thread only.
class IFormulaContext
{
public:
    virtual ~IFormulaContext() = default;

    // The section kind (1-38; 21 a fan, 25 a junction, ...).
    virtual int GetKind() const = 0;
    // The n-th following / preceding section of the same deck (n >= 1), or null when there is none.
    virtual const IFormulaContext* FindNextOnDeck(int n) const = 0;
    virtual const IFormulaContext* FindPrevOnDeck(int n) const = 0;

    // The value id chosen for accessory `accessory`; -1 when the accessory is not set.
    virtual int GetAccessoryValue(int accessory) const = 0;
    // Whether the section ends its deck, ends its module, starts its module.
    virtual bool IsLevelEnd() const = 0;
    virtual bool IsModuleEnd() const = 0;
    virtual bool IsModuleStart() const = 0;
    // Whether the section can take an inspection door.
    virtual bool AcceptsInspectionDoor() const = 0;
    // Whether the section is accessible from inspection side `side` (0 or 1).
    virtual bool HasInspectionAccess(int side) const = 0;
    // The panel division (omega profile) of division type `type` (1 towards the next section,
    // 2 towards the previous one); 0 when there is none.
    virtual int HasPanelDivision(int type) const = 0;
    // The length the section holds (mm), and the length as the section computes it (mm).
    virtual double GetStoredLength() const = 0;
    virtual double GetLength() const = 0;
    // Whether the section is the end section of a fan part (its neighbours are then looked at
    // the other way round, unless the unit is stacked vertically).
    virtual bool IsFanEnd() const = 0;
    // Of the section's unit: stacked vertically, and the panel clearance (mm).
    virtual bool IsUnitVertical() const = 0;
    virtual double GetPanelClearance() const = 0;
};
