#pragma once
// What a report asks of the object it prints while a template's markers are expanded: texts
// of the print language ("/d"), values ("/v"), picture names ("/b"), the unit drawing ("/w"),
// the production drawing ("/Z") and chart cells ("/M", "/Y", "/S"). Each document that prints (a unit,
// a price sheet, a fan data sheet) gives its own; a report pass only reads through it.
#include "platform/report/ReportChart.h"

#include <QString>
#include <memory>

class ReportValueSource
{
public:
    // "/M", "/Y", and "/S" followed by the number of a sound spectrum.
    enum class ChartKind { Mollier, FanCurves, SoundSpectrum };

    // A chart cell: the control that draws it and its value text.
    struct ChartCell
    {
        std::shared_ptr<const ReportChart> control;
        QString valueText;
    };

    virtual ~ReportValueSource() = default;
    // Text `id` in the print language.
    virtual QString Text(int id) const = 0;
    // Value `code`; `cellText` is the cell's text with the code's two characters removed.
    // An unknown code gives an empty text.
    virtual QString Value(int code, const QString& cellText) const = 0;
    // The picture file a "/b" cell shows; `cellText` is the cell's working text and `name`
    // the text after "/b". By default the picture folder followed by `name`.
    virtual QString PictureFile(const QString& cellText, const QString& name) const;
    // The folder of "/b" pictures (ends with "/"); empty by default.
    virtual QString PictureFolder() const { return QString(); }
    // The unit drawing of a "/w" cell and the production drawing of a "/Z" cell; empty when
    // the printed object has none.
    virtual QString UnitDrawingFile() const { return QString(); }
    virtual QString CadDrawingFile() const { return QString(); }
    // Whether "/M" cells show the psychrometric chart (else they are emptied).
    virtual bool PrintMollier() const { return false; }
    // The chart of a "/M", "/Y" or "/S" cell; `number` is the number after "/S" (0 for the
    // others). No control when the object has no such chart (an empty cell); by default none.
    virtual ChartCell Chart(ChartKind kind, int number) const;
};
