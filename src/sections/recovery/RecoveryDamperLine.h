#pragma once
// One row the dampers of a heat-recovery section give the printed offer's quotation: the text,
// the amount (price x quantity; none for a text-only row) and the article code.
#include "platform/Currency.h"

#include <QString>
#include <optional>

struct RecoveryDamperLine
{
    QString text;
    std::optional<Currency> amount;
    QString code;
};
