#pragma once
// The inputs a computed result (a section's rating or selection) was computed from: numbers and
// texts, each under a key (the text id of its name, and an index where one name covers several
// inputs, such as accessories by their id), in the order they were collected. A result keeps
// the record it was taken with; comparing it with the inputs collected now tells whether the
// result still stands and, when not, which input changed first. A plain value.
#include <QString>
#include <optional>
#include <vector>

class ResultInputs
{
public:
    struct Key
    {
        int nameTextId = 0;   // the input's name in the interface texts
        int index = 0;        // which of the inputs of that name (an accessory id, a season); 0 alone
        bool operator==(const Key&) const = default;
    };

    void Add(Key key, double value);
    void Add(Key key, const QString& value);
    // The input under `key` takes `value` (a record as a stored result keeps it); nothing when
    // the record holds no such input.
    void Replace(Key key, double value);
    bool IsEmpty() const { return m_inputs.empty(); }
    // Room for as many inputs as `record` holds: the inputs collected again to compare with a
    // kept record are as many, and the checks of every validation collect them.
    void ReserveLike(const ResultInputs& record) { m_inputs.reserve(record.m_inputs.size()); }

    // The key of the first input of this record whose value differs in `now`, or that `now` no
    // longer holds; empty when every input stands. Numbers compare to a relative 1e-9, so that
    // a value computed again the same way is the same.
    std::optional<Key> FirstChange(const ResultInputs& now) const;

    bool operator==(const ResultInputs&) const = default;

private:
    struct Input
    {
        Key key;
        double number = 0.0;
        QString text;
        bool isText = false;
        bool operator==(const Input&) const = default;
    };
    std::vector<Input> m_inputs;
};
