#pragma once
// The rows of SEZIONI read at start-up, found by section kind (IDSEZIONE), never by position:
// a missing row makes its kind unknown instead of shifting every other kind's data.
// Process-wide (g_aInfoCfgSezione); filled on the UI thread at start-up, read-only afterwards.
#include "data/infoCfgSezione.h"

#include <QHash>
#include <vector>

class SectionConfigTable
{
public:
    static constexpr int kMaxRows = 40;

    void Clear();
    // Appends a row; false (and nothing kept) when the table already holds kMaxRows rows or a
    // row of the same kind.
    bool Append(const infoCfgSezione& row);

    // The row of `kind`, or nullptr when the catalogue has none.
    const infoCfgSezione* Find(int kind) const;
    const std::vector<infoCfgSezione>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }

private:
    std::vector<infoCfgSezione> m_rows;   // in the order the catalogue returned them
    QHash<int, int> m_byKind;             // IDSEZIONE -> index in m_rows
};
