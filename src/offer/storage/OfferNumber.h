#pragma once
// The number of a new offer: PROGR (whole number, unique within the year) and PROGRS (the
// number text shown and printed, also unique within the year). The number dialog proposes the
// next free number and refuses a text that another offer of the same year already carries.
// Reads the offers session given; UI thread only.
#include <QString>
#include <QVariant>

class CDBCmdBase;

class OfferNumber
{
public:
    static constexpr int kMaxTextLength = 25;   // width of OFFERTE.PROGRS

    enum class Verdict { Free, Empty, TooLong, Used, Error };

    // One above the largest PROGR of `year` (1 for a year without offers); -1 and `error` when
    // the offers cannot be read.
    static int Propose(CDBCmdBase& session, int year, QString& error);
    // Whether `text` (trimmed) may number a new offer of `year`. A text already used as PROGRS
    // (any case) is refused, and so is a whole number already used as PROGR.
    static Verdict Check(CDBCmdBase& session, int year, const QString& text, QString& error);
    // The PROGR stored with a free `text`: its value when it is a positive whole number,
    // otherwise `proposed`.
    static int ProgrFor(const QString& text, int proposed);

private:
    static bool Exists(CDBCmdBase& session, int year, const QString& where, const QVariant& value,
                       bool& found, QString& error);
};
