#pragma once
// The stored members of an electric heater: one row of SEZIONE_BATTELETTRICA (chosen heater,
// its power and stages, list position, inlet air). The inlet air columns may be null (rows of
// old archives). A plain value.
#include "platform/DbQuery.h"
#include "platform/RowBinding.h"

#include <QStringList>
#include <QVariantList>
#include <optional>

struct ElectricHeaterRow
{
    short nstadi = 0;
    double potenza = 0.0;             // kW
    int posCombo = 0;                 // position in the view's heater list
    int idBatteria = 0;               // TIPI_BATTERIE_ELETTRICHE key
    std::optional<double> tgin;       // °C
    std::optional<double> umin;       // %

    static constexpr const char* kTable = "SEZIONE_BATTELETTRICA";

    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        v("nstadi", s.nstadi);
        v("potenza", s.potenza);
        v("posCombo", s.posCombo);
        v("idBatteria", s.idBatteria);
        v("tgin", s.tgin);
        v("umin", s.umin);
    }

    static QStringList Columns();
    QVariantList Values() const;
    void Read(const DbQuery& query);
};
