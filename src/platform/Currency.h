#pragma once
// A money amount: a 64-bit count of ten-thousandths of the currency unit and a status.
// An amount made of (-1 units, -1 ten-thousandths) is negative, and a negative price is how the
// program marks a price as invalid ("to be recomputed"): see Invalid() and IsInvalidPrice().
// A plain value type; safe to copy between threads.
#include <QtGlobal>
#include <compare>

class Currency
{
public:
    enum class Status { Valid, Invalid, Null };

    static constexpr qint64 kScale = 10000;

    Currency() = default;                              // a valid zero
    Currency(qint64 units, qint64 tenThousandths) : m_value(units * kScale + tenThousandths) {}

    static Currency FromTenThousandths(qint64 value);
    // The nearest amount in ten-thousandths (used for money read from a database column).
    static Currency FromDouble(double value);
    // The pair (-1, -1): the program's mark of an invalid price.
    static Currency Invalid() { return Currency(-1, -1); }

    qint64 TenThousandths() const { return m_value; }
    Status GetStatus() const { return m_status; }
    void SetStatus(Status status) { m_status = status; }
    bool IsValid() const { return m_status == Status::Valid; }
    // A price below zero (the (-1, -1) mark included) or not valid must be recomputed.
    bool IsInvalidPrice() const { return m_status != Status::Valid || m_value < 0; }

    Currency operator+(const Currency& other) const;
    Currency operator-(const Currency& other) const;
    Currency& operator+=(const Currency& other);
    bool operator==(const Currency& other) const = default;
    auto operator<=>(const Currency& other) const { return m_value <=> other.m_value; }

private:
    qint64 m_value = 0;
    Status m_status = Status::Valid;
};
