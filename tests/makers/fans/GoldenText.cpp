#include "GoldenText.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString GoldenPath(const std::string& name, const char* kind)
{
    return QStringLiteral(OVU_SOURCE_DIR "/tests/makers/fans/golden/%1.%2.txt").arg(QString::fromStdString(name), kind);
}

bool Write(const QString& path, const std::string& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

std::string Read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing " + path.toStdString() + ">";
    return f.readAll().toStdString();
}

} // namespace

void ExpectGolden(const std::string& name, const std::string& request, const std::string& answer)
{
    if (qEnvironmentVariableIntValue("OVU_WRITE_GOLDEN") == 1) {
        EXPECT_TRUE(Write(GoldenPath(name, "request"), request));
        if (!answer.empty()) {
            EXPECT_TRUE(Write(GoldenPath(name, "answer"), answer));
        }
        return;
    }
    EXPECT_EQ(Read(GoldenPath(name, "request")), request) << name;
    if (answer.empty()) {
        EXPECT_FALSE(QFile::exists(GoldenPath(name, "answer"))) << name << " now has no answer";
    } else {
        EXPECT_EQ(Read(GoldenPath(name, "answer")), answer) << name;
    }
}
