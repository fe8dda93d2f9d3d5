#pragma once
// Absolute filter section. Its grade (accessory 13) chooses the cells' efficiency class and
// pressure-drop curve, its frame option (accessory 14) prices the frames.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriAssoluti : public CFiltri
{
public:
    static constexpr int kGradeAccessory = 13;
    static constexpr int kFrameAccessory = 14;
    static constexpr int kE10 = 602;
    static constexpr int kH13 = 33;
    static constexpr int kPreparedAccessory = 12;
    static constexpr int kPrepared = 30;   // built for filters that are not supplied

    explicit CFiltriAssoluti(ISectionUnit* unit);
    void OnAccessoryChanged(int accessory, int value) override;
    // The grade's line: E10 or H13 named, the further grades by the base text alone.
    void GetShortDescription(QStringList& lines) const override;
    // "Efficienza di filtrazione E10" or "... H13" (the further grades too), then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // Codes 2 (grade and cells), 5004 (class), 5006 (cells) and 10 (frames); the others as every
    // filter.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // Every absolute grade (E10 and above) is finer than a fine filter; none when prepared only.
    FilterGrade::Grade GetGrade() const override { return IsPreparedOnly() ? FilterGrade::kNone : FilterGrade::kFine; }

private:
    struct Grade
    {
        int textId = 0;        // description code 2; 0: a blank
        int classTextId = 0;   // 0: an empty class
    };
    static Grade GradeOf(int value);
};
