#pragma once
// The panel list of a unit as the workshop's sheet: the template "pannelli.json" (fixed
// headings of the sheet) with the unit's heading values (customer, reference, attention,
// offer number and date, user, designation, sheet materials, insulation, panel thickness),
// then one line per panel type that is no door from sheet row 16 (count, x, y, note in columns
// B, C, D, I) and the door lines below them (count, x, y in B, C, D and the note in H), from
// row 46 or, when more than 30 panel lines come first, right after them: the sheet grows,
// nothing is dropped. Written as "PAN<user>-<offer number>-<reference>.xlsx" (each part made
// safe for a file name) into the export folder. It answers the template's value codes itself.
// Headless; UI thread (the print language).
#include "platform/report/ReportValueSource.h"
#include "production/PannelliDim.h"

#include <QString>
#include <vector>

class COffer;
class ReportGrid;

class PanelListSheet : public ReportValueSource
{
public:
    static constexpr int kFirstLineRow = 15;       // 0-based sheet row of the first panel line (row 16)
    static constexpr int kPanelRows = 30;          // panel lines the sheet holds before the doors
    static constexpr int kColumnCount = 1;         // B: count (0-based columns)
    static constexpr int kColumnX = 2;             // C
    static constexpr int kColumnY = 3;             // D
    static constexpr int kColumnDoorNote = 7;      // H
    static constexpr int kColumnPanelNote = 8;     // I

    // Value codes of the template.
    enum Value
    {
        kValueThickness = 1,
        kValueOuterSheet,
        kValueInnerSheet,
        kValueInsulation,
        kValueReference,
        kValueAttention,
        kValueDate,
        kValueUser,
        kValueOfferNumber,
        kValueCustomer,
        kValueDesignation,
    };

    PanelListSheet(const COffer& unit, QString user);

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;

    // The template of `templateFolder` filled with `lines`; false with `error` when the
    // template is missing or malformed.
    bool Build(const QString& templateFolder, const std::vector<PannelliDim>& lines, ReportGrid& grid,
               QString& error) const;
    // Writes the lines into a grid holding the template; returns the number of lines written.
    static int FillLines(ReportGrid& grid, const std::vector<PannelliDim>& lines);
    // "PAN<user>-<number>-<reference>.xlsx" inside `folder`; empty when it would leave it.
    QString OutputPath(const QString& folder) const;

    // The sheet material of a material code, the factory's designation in every language; empty
    // for a code the sheet does not name.
    static QString MaterialWord(int code);

private:
    const COffer& m_unit;
    QString m_strUser;
};
