#pragma once
// One catalogue unit size (a MACCHINE row) as the size list carries it: dimensions in mm,
// packing time in hours, and the row's further values that the wizard copies into the unit.
#include <QString>

struct MachineSizeRow
{
    int idMacchina = 0;          // the catalogue key
    int numeroMacchina = 0;      // size number
    QString sigla;               // size designation
    double hMacchina = 0.0;      // outer height
    double bMacchina = 0.0;      // outer width
    int h1 = 0;                  // inner height A
    int b1 = 0;                  // inner width B
    int nModuliB = 0;
    int nModuliH = 0;
    double tempoImballo = 0.0;   // packing time
    double pesoMetro = 0.0;
    double areaFrontale = 0.0;
    int codBatt1 = 0;            // the three machine codes
    int codBatt2 = 0;
    int codBatt3 = 0;
};
