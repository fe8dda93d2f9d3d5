#pragma once
// The fans of one maker, read from a shipped JSON table (share/fans/<maker>.json).
// Loaded once, then read-only: several adapters and threads may share one catalogue.
#include "makers/fans/FanModel.h"

#include <QString>
#include <vector>

class FanCatalogue
{
public:
    // Reads the file; false with `error` filled when it is missing or malformed (nothing kept then).
    bool Load(const QString& file, QString& error);

    const std::vector<FanModel>& Fans() const { return m_fans; }
    const FanModel* FindByCode(const std::string& code) const;

private:
    std::vector<FanModel> m_fans;
};
