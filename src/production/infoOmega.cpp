#include "production/infoOmega.h"

bool infoOmega::SameProfile(const infoOmega& o) const
{
    return POSXOMEGA == o.POSXOMEGA && POSYOMEGA == o.POSYOMEGA && Coord3 == o.Coord3 && LUNGHEZZA == o.LUNGHEZZA &&
           ORIZZONTALE == o.ORIZZONTALE && SOLODIVISIONE == o.SOLODIVISIONE && ESCLUDI == o.ESCLUDI &&
           TIPOPROFILO == o.TIPOPROFILO && offset == o.offset;
}
