#pragma once
// The unit models a run-around coil alone in its unit may take the other coil's face from: every
// size of the catalogue with its inner face (B1 x H1) and outer size, and the search for the
// model whose face is the other coil's. Reads the catalogue; UI thread.
#include <QString>
#include <vector>

class CDBCmdBase;

struct RecoveryUnitModel
{
    int id = 0;             // IDMACCHINA
    QString name;           // SIGLA
    double base = 0.0;      // B1, mm inner face width
    double height = 0.0;    // H1, mm inner face height
};

class RecoveryUnitModels
{
public:
    // The sizes in size order; empty (with `error`) when the catalogue cannot be read.
    static std::vector<RecoveryUnitModel> Load(CDBCmdBase& catalogue, QString& error);
    // The first model whose face is `base` x `height` mm; -1 when none is.
    static int FindFitting(const std::vector<RecoveryUnitModel>& models, double base, double height);
    // The position of the model `id`; -1 when it is not listed.
    static int IndexOf(const std::vector<RecoveryUnitModel>& models, int id);
};
