/*
 * Looks up a maker's text, giving an empty string for an unknown name.
 */
#include "makers/fans/FanModel.h"

std::string FanModel::Tag(const std::string& name) const
{
    const auto it = tags.find(name);
    return it == tags.end() ? std::string() : it->second;
}
