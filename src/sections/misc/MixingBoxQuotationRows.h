#pragma once
// The rows of a mixing box in the quotation grid, after the rows already there: its accessory
// rows, the dampers' header with the unit's damper material, each damper with its location,
// count, face velocity, price and article, the options of each damper (no damper, manual
// control, flexible joint, bird mesh, rain grille), the totals of joints, meshes and grilles and
// the internal carpentry. Reads the items the box's last price calculation left; changes nothing
// of the box. Used for one grid; UI thread only.
#include <QString>

class CCamereMiscela;
class SheetGrid;
struct PanelDivisionInfo;
struct priceInfo;

class MixingBoxQuotationRows
{
public:
    MixingBoxQuotationRows(const CCamereMiscela& box, SheetGrid& grid) : m_box(box), m_grid(grid) {}

    void Write();

    // " N°count - vel v m/s" of a damper: its air flow through its face.
    static QString CountAndVelocity(const PanelDivisionInfo& damper);

private:
    int AddRow(const QString& text);
    void AddDamperRow(const QString& location, const CCamereMiscela& part, int item);
    void AddAmount(int row, int column, const priceInfo& item, double quantity);
    void AddOwnOptionRows();
    void AddPartOptionRows(const CCamereMiscela& part);
    void AddOptionRows(const CCamereMiscela& part, int jointAccessory, int jointValue, int meshAccessory,
                       int meshValue, int grilleAccessory, int grilleValue, int grilleItem);
    void AddReturnRowsOfThreeDamperBox();
    void AddTotals();
    QString OwnLocation() const;
    const priceInfo* Item(int index) const;
    QString Code(int index) const;

    const CCamereMiscela& m_box;
    SheetGrid& m_grid;
};
