#pragma once
// Measures of sections that one costing pass reads many times and that do not change while it
// runs (a mixing box's or a plenum's length, which walk their neighbours; a fan's internal
// pressure drop, the sum over every section of its part, and whether its duty point moved away
// from the one its fan was chosen for, which every validity check of the fan asks). The pass opens a scope once its
// sections are sized and the scope drops every value when the pass ends, so no edit of the unit
// ever reads a value of it. Outside a scope nothing is kept and every measure is computed.
// One cache per thread: a regression worker's pass and the window's own never share values.
#include <QString>

#include <cstddef>
#include <functional>
#include <unordered_map>

class MeasureCache
{
public:
    enum class Measure { Length, InternalDrop, DutyChanged };

    struct Value
    {
        double number = 0.0;
        QString problem;   // why the measure is unknown, where the measure says so
    };

    // Keeps measures on this thread while it lives; a scope inside another adds nothing.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_bOwner = false;
    };

    // The value stored for `owner` (a section) while a scope is open, else nullptr.
    static const Value* Find(const void* owner, Measure measure);
    // Keeps the value for the rest of the open scope; does nothing without one.
    static void Store(const void* owner, Measure measure, const Value& value);

private:
    struct Key
    {
        const void* owner;
        Measure measure;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const noexcept
        {
            return std::hash<const void*>{}(key.owner) ^ static_cast<std::size_t>(key.measure);
        }
    };
    // A value found stays where it is while others are stored (a node each).
    std::unordered_map<Key, Value, KeyHash> m_values;
};