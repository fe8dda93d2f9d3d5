#include "sections/humidifiers/DevatecSolution.h"

#include "platform/NumberUtil.h"
#include "platform/TextFieldReaders.h"

namespace {

const QString kSeparator = QStringLiteral(":");

} // namespace

void DevatecSolution::ReadHumidifier(const QString& answer)
{
    qsizetype pos = 0;
    NextField(answer, pos, kSeparator);   // the steam asked
    units = StrToInt(NextField(answer, pos, kSeparator));
    NextField(answer, pos, kSeparator);   // the model family
    output = StrToDouble(NextField(answer, pos, kSeparator));
}

void DevatecSolution::ReadManifold(const QString& answer)
{
    qsizetype pos = 0;
    lances = static_cast<int>(StrToDouble(NextField(answer, pos, kSeparator)));
    diameter = StrToDouble(NextField(answer, pos, kSeparator));
    length = StrToDouble(NextField(answer, pos, kSeparator));
    capacity = StrToDouble(NextField(answer, pos, kSeparator));
}

bool DevatecSolution::IsComplete() const
{
    return units >= 1 && output > 0.0 && lances >= 1 && length > 0.0;
}
