#pragma once
// One item of the glossary (glossario.db, table GLOSSARIO): a priced text sold with a unit.
#include "platform/Currency.h"

#include <QString>

struct GlossaryItem
{
    qint64 m_nId = -1;
    QString m_strDescr;
    Currency m_curPrice;      // euro, cents kept
    QString m_strText;        // rich text (RTF) of the item; empty when none
};
