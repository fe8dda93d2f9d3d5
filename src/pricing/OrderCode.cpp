#include "pricing/OrderCode.h"

QString OrderCode::Make(int, int) { return QStringLiteral("NN"); }
