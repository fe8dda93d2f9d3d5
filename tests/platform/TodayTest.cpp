// Today's date as the system gives it, on the first and later calls and on any thread.
#include "platform/Today.h"

#include <gtest/gtest.h>

#include <thread>

TEST(TodayTest, IsTheSystemsLocalDateOnEveryThread)
{
    for (int call = 0; call < 2; ++call) {
        const QDate before = QDate::currentDate();
        const QDate today = Today::Date();
        EXPECT_TRUE(today == before || today == QDate::currentDate()) << "call " << call;
    }
    const QDate before = QDate::currentDate();
    QDate onWorker;
    std::thread([&onWorker] { onWorker = Today::Date(); }).join();
    EXPECT_TRUE(onWorker == before || onWorker == QDate::currentDate());
}
