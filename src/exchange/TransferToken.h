#pragma once
// One value of a values line of the offer transfer file, as the tokenizer found it: a number,
// a single-quoted text (already unescaped), a date between "#" signs (the text inside them), or
// the explicit null of version 015. Plain data.
#include <QString>

struct TransferToken
{
    enum class Kind { Number, Text, Date, Null };
    Kind kind = Kind::Null;
    QString text;
};
