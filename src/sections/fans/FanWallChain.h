#pragma once
// The chain of measured dimensions across a fan wall in the production drawing: at `x` on one
// wall, for each fan centre the fan's own span (the centre plus and minus half `fanSize`), the gap
// from each fan's edge to the next one's, and the two closing spans from `from` to the first
// fan's edge and from the last fan's edge to `to`. The entities are copies of one template on
// the writer's layer. Nothing for a wall without centres. Keeps nothing.
#include <vector>

class CadEntityWriter;

class FanWallChain
{
public:
    static void Draw(CadEntityWriter& out, int wall, double x, const std::vector<double>& centres, double fanSize,
                     double from, double to);
};
