// The coils' data sheets as the program ships them: every value code a coil answers for its
// construction and options (materials, tubes, fins, frame, depth, circuits, connections, face
// velocity, drain pan, provision only, germicidal lamps and master stick) stands in the data
// sheet of the water heating and cooling coils, so that the printed offer shows it.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QSet<int> CodesIn(const QString& name)
{
    QFile file(QStringLiteral(OVU_SOURCE_DIR "/share/rpt/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    static const QRegularExpression code(QStringLiteral(R"(/v(\d+))"));
    QSet<int> codes;
    for (auto m = code.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
        codes.insert(m.next().captured(1).toInt());
    return codes;
}

struct SheetCase
{
    const char* name;
    const char* sheet;
    std::vector<int> codes;
};

class CoilDataSheetTemplatesTest : public ::testing::TestWithParam<SheetCase> {};

} // namespace

TEST_P(CoilDataSheetTemplatesTest, PrintsEveryCodeTheCoilAnswers)
{
    const QSet<int> shipped = CodesIn(QString::fromLatin1(GetParam().sheet));
    for (int code : GetParam().codes)
        EXPECT_TRUE(shipped.contains(code)) << GetParam().sheet << " lacks /v" << code;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CoilDataSheetTemplatesTest,
    ::testing::Values(SheetCase{"Heating", "SezioneDati4.json", {0, 9, 11, 12, 20, 23, 24, 25, 26, 103, 104, 105, 180, 218, 219, 220, 221, 222}},
                      SheetCase{"Cooling", "SezioneDati3.json", {0, 9, 11, 12, 20, 23, 24, 25, 26, 102, 103, 104, 105, 180, 218, 219, 220, 221, 222}},
                      SheetCase{"DirectExpansion", "SezioneDati1.json", {0, 20, 103, 104, 105, 180, 222}},
                      SheetCase{"Condensing", "SezioneDati2.json", {0, 20, 103, 104, 105, 180, 222}},
                      SheetCase{"RecoveryCoil", "SezioneDati29.json", {0, 20, 103, 104, 105, 180, 222}}),
    [](const auto& info) { return std::string(info.param.name); });
