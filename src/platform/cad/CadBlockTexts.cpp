/*
 * Turns a block reference into parts of a group, resolving the codes in its texts on the way.
 * FillBlock explodes the reference, passes each text through Fill with the caller's resolvers, and
 * hands ownership of the parts from the drawing to the group. Fill works on strings alone; its
 * modified flag decides which texts of a section block are scaled.
 */
#include "platform/cad/CadBlockTexts.h"

#include "platform/report/ReportValueSource.h"

namespace {

// Scales a filled text about the drawing origin, then moves it back so that its left edge
// stays and its lower edge moves by half of what the scaling moved it.
void ScaleFilledText(const CadDrawing& drawing, CadEntity& text, double scale)
{
    // If the box scales with the text, factor 2 takes a lower left corner of (10, 20) to (20, 40),
    // and the move by (-10, -10) then leaves it at (10, 30).
    const QPointF before = drawing.Extents(text).Min();
    text.Transform(QTransform::fromScale(scale, scale));
    const QPointF after = drawing.Extents(text).Min();
    const double dx = before.x() - after.x();
    const double dy = (before.y() - after.y()) * 0.5;
    if (dx != 0.0 || dy != 0.0)
        text.Move(dx, dy);
}

} // namespace

namespace CadBlockTexts {

CadBlockTextValues UnitValues(const ReportValueSource& source)
{
    CadBlockTextValues values;
    // The report's source takes the code's number and the text without the code's two characters.
    values.value = [&source](int at, const QString& text) {
        return source.Value(ValueCodes::NumberAfter(text, at), QString(text).remove(at, 2));
    };
    values.codeText = [&source](int at, const QString& text) { return source.Text(ValueCodes::NumberAfter(text, at)); };
    values.section = false;
    return values;
}

QString Fill(const QString& original, const CadBlockTextValues& values, const QString& replacement, bool& modified)
{
    modified = false;
    QString text = original;
    // Tested first because this code also contains "/v" and would otherwise go to the value
    // resolver.
    if (text.contains(QLatin1String("/vAccessorio"))) {
        QString out = replacement;
        out.replace(QChar(0x00B3), QLatin1Char('3'));
        modified = true;
        return out;
    }
    if (text.contains(QLatin1String("/v"))) {
        text = ValueCodes::Replace(text, values.value);
        modified = true;
    }
    if (const qsizetype at = text.indexOf(QLatin1String("/d")); at >= 0) {
        text = values.section && text == QLatin1String("/d0") ? QString::number(values.position)
                                                              : values.codeText(static_cast<int>(at), text);
        modified = true;
    }
    return text;
}

int FillBlock(CadDrawing& drawing, int blockId, CadEntity& group, const CadBlockTextValues& values,
              const QString& replacement, double tableScale)
{
    const CadEntity* reference = drawing.Find(blockId);
    // Explode would break up a group as well, so other kinds are turned away here.
    if (!reference || reference->Kind() != CadEntityKind::Insert)
        return 0;
    int moved = 0;
    for (CadEntity* part : drawing.Explode(blockId)) {
        bool modified = false;
        if (part->Kind() == CadEntityKind::Text)
            part->SetTextValue(Fill(part->TextValue(), values, replacement, modified));
        std::unique_ptr<CadEntity> taken = drawing.Remove(part->Id());
        // Scaling follows filling, since the box has to be measured on the text finally shown.
        if (values.section && modified && tableScale > 0.0)
            ScaleFilledText(drawing, *taken, tableScale);
        group.AddChild(std::move(taken));
        ++moved;
    }
    return moved;
}

} // namespace CadBlockTexts
