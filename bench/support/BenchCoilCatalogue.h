#pragma once
// The coil catalogue of share/coil beside the demo archive, read once for the coil benchmarks.
#include "makers/coil/CoilCatalogue.h"

#include <QtGlobal>

inline const CoilCatalogue& BenchCoilCatalogue()
{
    static const CoilCatalogue catalogue = [] {
        CoilCatalogue c;
        QString error;
        if (!c.Load(OVU_ARCHIVE_DIR "/../share/coil", error))
            qFatal("%s", qPrintable(error));
        return c;
    }();
    return catalogue;
}
