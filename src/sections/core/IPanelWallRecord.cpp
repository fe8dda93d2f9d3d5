#include "sections/core/IPanelWallRecord.h"

#include "sections/core/IPanelModule.h"

IPanelWallRecord* IPanelWallRecord::Of(IPanelModule& module)
{
    return dynamic_cast<IPanelWallRecord*>(&module);
}
