#include "sections/misc/FilterGrade.h"

#include <QHash>
#include <QRegularExpression>

namespace {
constexpr int kFirstFineF = 7;          // F7
constexpr int kFirstMediumF = 5;        // the older F5, F6 are today's M5, M6
constexpr int kRatedShare = 50;         // % of an ISO 16890 ePMx rating that counts

FilterGrade::Grade OfEnDesignation(const QString& text)
{
    static const QRegularExpression designation(QStringLiteral("\\b([GMFEHU])(\\d{1,2})\\b"));
    const QRegularExpressionMatch match = designation.match(text);
    if (!match.hasMatch())
        return FilterGrade::kNone;
    const QChar letter = match.captured(1).front();
    const int number = match.captured(2).toInt();
    switch (letter.toLatin1()) {
    case 'G': return FilterGrade::kCoarse;
    case 'M': return FilterGrade::kMedium;
    case 'F':
        return number >= kFirstFineF ? FilterGrade::kFine : number >= kFirstMediumF ? FilterGrade::kMedium : FilterGrade::kCoarse;
    default: return FilterGrade::kFine;   // E, H, U: beyond F9
    }
}

FilterGrade::Grade OfIsoRating(const QString& text)
{
    static const QRegularExpression rating(QStringLiteral("ePM(10|2[,.]5|1)\\s*(\\d+)\\s*%"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = rating.match(text);
    if (match.hasMatch() && match.captured(2).toInt() >= kRatedShare)
        return match.captured(1) == QLatin1String("1") ? FilterGrade::kFine : FilterGrade::kMedium;
    if (match.hasMatch() || text.contains(QLatin1String("ISO Coarse"), Qt::CaseInsensitive))
        return FilterGrade::kCoarse;
    return FilterGrade::kNone;
}
} // namespace

FilterGrade::Grade FilterGrade::Of(const QString& classText)
{
    // A grade is a function of its text alone, and a unit's few class texts are read at every
    // price: each thread keeps the grades of the texts it has read.
    thread_local QHash<QString, Grade> read;
    if (const auto known = read.constFind(classText); known != read.cend())
        return *known;
    const Grade en = OfEnDesignation(classText);
    const Grade grade = en != kNone ? en : OfIsoRating(classText);
    constexpr qsizetype kKeptTexts = 256;   // far more than a catalogue's class texts
    if (read.size() == kKeptTexts)
        read.clear();
    read.insert(classText, grade);
    return grade;
}
