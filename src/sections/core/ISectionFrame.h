#pragma once
// What the sections ask of the main frame: redraw the unit after an accessory change. The
// frame implements it; tests implement it to see the requests. Borrowed; UI thread only.
class ISectionFrame
{
public:
    virtual ~ISectionFrame() = default;
    virtual void RedrawUnit() = 0;
};
