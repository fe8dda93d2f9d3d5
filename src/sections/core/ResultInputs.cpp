#include "sections/core/ResultInputs.h"

#include <algorithm>
#include <cmath>

void ResultInputs::Add(Key key, double value) { m_inputs.push_back({key, value, {}, false}); }

void ResultInputs::Add(Key key, const QString& value) { m_inputs.push_back({key, 0.0, value, true}); }

void ResultInputs::Replace(Key key, double value)
{
    const auto input = std::find_if(m_inputs.begin(), m_inputs.end(), [&key](const Input& i) { return i.key == key; });
    if (input != m_inputs.end() && !input->isText)
        input->number = value;
}

std::optional<ResultInputs::Key> ResultInputs::FirstChange(const ResultInputs& now) const
{
    constexpr double kRelative = 1e-9;
    for (const Input& kept : m_inputs) {
        const auto current = std::find_if(now.m_inputs.begin(), now.m_inputs.end(),
                                          [&kept](const Input& i) { return i.key == kept.key; });
        if (current == now.m_inputs.end() || current->isText != kept.isText)
            return kept.key;
        const bool same = kept.isText ? current->text == kept.text
                                      : std::abs(current->number - kept.number) <= kRelative * std::max(1.0, std::abs(kept.number));
        if (!same)
            return kept.key;
    }
    return std::nullopt;
}
