// A stored date-time text reads as the local date-time it names, whichever text was read
// before it and on whichever thread it is read.
#include "platform/RowBinding.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kFirst = QStringLiteral("2026-12-29T10:11:12");
const QString kSecond = QStringLiteral("2025-06-30T23:59:59");

QDateTime ReadText(const QString& text)
{
    QDateTime field;
    RowBinding::Read(QVariant(text), field);
    return field;
}

TEST(RowBindingDateTest, ATextReadsAsTheLocalDateTimeItNamesEveryTimeAndOnEveryThread)
{
    const QDateTime first(QDate(2026, 12, 29), QTime(10, 11, 12), Qt::LocalTime);
    const QDateTime second(QDate(2025, 6, 30), QTime(23, 59, 59), Qt::LocalTime);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ReadText(kFirst), first);
        EXPECT_EQ(ReadText(kSecond), second);
    }
    QDateTime onAnotherThread;
    std::thread([&onAnotherThread] { onAnotherThread = ReadText(kSecond); }).join();
    EXPECT_EQ(onAnotherThread, second);
    EXPECT_EQ(ReadText(kFirst).timeSpec(), Qt::LocalTime);
}

TEST(RowBindingDateTest, NullAndEmptyReadAsNoDateTime)
{
    QDateTime field = QDateTime::currentDateTime();
    RowBinding::Read(QVariant(QMetaType::fromType<QString>()), field);
    EXPECT_FALSE(field.isValid());
    RowBinding::Read(QVariant(QString()), field);
    EXPECT_FALSE(field.isValid());
}

} // namespace
