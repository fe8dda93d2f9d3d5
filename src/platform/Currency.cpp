#include "platform/Currency.h"

#include <cmath>

Currency Currency::FromTenThousandths(qint64 value)
{
    Currency c;
    c.m_value = value;
    return c;
}

Currency Currency::FromDouble(double value)
{
    return FromTenThousandths(std::llround(value * kScale));
}

Currency Currency::operator+(const Currency& other) const
{
    Currency c = FromTenThousandths(m_value + other.m_value);
    c.m_status = (IsValid() && other.IsValid()) ? Status::Valid : Status::Invalid;
    return c;
}

Currency Currency::operator-(const Currency& other) const
{
    Currency c = FromTenThousandths(m_value - other.m_value);
    c.m_status = (IsValid() && other.IsValid()) ? Status::Valid : Status::Invalid;
    return c;
}

Currency& Currency::operator+=(const Currency& other)
{
    *this = *this + other;
    return *this;
}
