#pragma once
// A priced text line of an offer taken from the glossary (an item sold with the unit).
#include "platform/Currency.h"

#include <QString>

struct GlossaryLine
{
    QString m_strText;
    double m_dQuantity = 1.0;
    Currency m_curPrice;
};
