// The shipped pictures against the naming rules: every name the rules build from the demo
// catalogue has its file, and every picture reads and draws.
#include "sections/core/SectionPictureNames.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QSqlQuery>
#include <QSvgRenderer>

using Names = SectionPictureNames;

namespace
{
QString PicturesFolder()
{
    return Names::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR));
}

// The picture texts a section of the kind can carry: one list of texts per accessory of the kind
// whose values name picture parts (a value without a text contributes an empty one).
QList<QStringList> PictureTextChoices(const QSqlDatabase& db, int kind)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT a.IDAccessorio, a.[FILE] FROM ACCESSORI_PER_SEZIONE s JOIN ACCESSORI a "
        "ON a.IDAccessorio = s.IDAccessorio WHERE s.IDSezione = ? ORDER BY a.IDAccessorio, a.Orderacc"));
    q.addBindValue(kind);
    EXPECT_TRUE(q.exec());
    QMap<int, QStringList> texts;
    QSet<int> withPictures;
    while (q.next()) {
        const QString text = q.value(1).toString();
        texts[q.value(0).toInt()] << text;
        if (!text.isEmpty())
            withPictures.insert(q.value(0).toInt());
    }
    QList<QStringList> choices;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (withPictures.contains(it.key()))
            choices << it.value();
    }
    return choices;
}

// Every combination of one text per accessory.
QList<QStringList> Combinations(const QList<QStringList>& choices)
{
    QList<QStringList> combos{{}};
    for (const QStringList& values : choices) {
        QList<QStringList> next;
        for (const QStringList& combo : combos) {
            for (const QString& value : values)
                next << (QStringList(combo) << value);
        }
        combos = next;
    }
    return combos;
}

// A section in line, and one in the column over a fan that splits the unit.
QList<Names::Placement> Placements()
{
    Names::Placement inLine;
    inLine.position = 2;
    inLine.sectionCount = 6;
    Names::Placement overFan = inLine;
    overFan.position = 5;
    overFan.splitIndex = 2;
    return {inLine, overFan};
}

QStringList DemoSectionNames()
{
    TestArchive archive;
    EXPECT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    const QSqlDatabase db = archive.Databases().m_dbMacchine.Database();
    QSqlQuery kinds(db);
    EXPECT_TRUE(kinds.exec(QStringLiteral("SELECT IDSEZIONE, FILEGEN FROM SEZIONI ORDER BY IDSEZIONE")));
    QStringList names;
    while (kinds.next()) {
        const QString base = Names::BaseName(kinds.value(1).toString());
        for (const QStringList& texts : Combinations(PictureTextChoices(db, kinds.value(0).toInt()))) {
            for (const Names::Placement& placement : Placements())
                names << Names::Candidates({base, texts, placement, {}});
        }
    }
    names.removeDuplicates();
    return names;
}

QStringList FixedNames()
{
    QStringList names{Names::OpeningName()};
    Names::Placement last;
    last.position = last.sectionCount = 6;
    names << Names::ClosingName(last);
    last.splitIndex = 2;
    names << Names::ClosingName(last);
    for (int kind : {6, 7, 8}) {
        for (int flags = 0; flags < 16; ++flags) {
            const Names::DamperInput input{kind, bool(flags & 1), bool(flags & 2), bool(flags & 4), bool(flags & 8)};
            names << Names::TopDamperName(input) << Names::SideDamperName(input);
        }
        for (int opening : {-1, 713}) {
            const Names::MixingPartInput part{kind, 53, 55, 89, 89, opening};
            for (const auto& name : {Names::TopJointName(part), Names::GrilleName(part), Names::SideJointName(part)}) {
                if (name)
                    names << *name;
            }
        }
    }
    names.removeDuplicates();
    return names;
}
}

TEST(SectionPictureFiles, EveryNameOfTheDemoCatalogueHasItsPicture)
{
    const QStringList names = DemoSectionNames();
    ASSERT_GE(names.size(), 2 * 29) << "every kind with a picture, in line and over a split fan";
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo::exists(Names::Resolve(PicturesFolder(), name))) << name.toStdString();
}

TEST(SectionPictureFiles, EveryFixedPictureExists)
{
    const QStringList names = FixedNames();
    EXPECT_EQ(names.size(), 22) << names.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo::exists(Names::Resolve(PicturesFolder(), name))) << name.toStdString();
}

TEST(SectionPictureFiles, DamperPositionsOfTheMixingBoxesHavePictures)
{
    // The mixing boxes' damper-position values name these parts: front, top, side, opposite
    // side, top at the rear; the first damper fills slot 1, the second slot 2.
    const QStringList positions{"F", "S", "L", "O", "R"};
    for (const QString& first : positions) {
        for (const QString& second : positions) {
            const QStringList two = Names::Candidates({"camera2", {first + "_1", second + "_2"}, Placements()[1], {}});
            const QStringList one = Names::Candidates({"camera1", {first + "_1"}, Placements()[1], {}});
            const QStringList three = Names::Candidates({"camera3", {second + "_2"}, Placements()[1], {}});
            for (const QString& name : two + one + three)
                EXPECT_TRUE(QFileInfo::exists(Names::Resolve(PicturesFolder(), name))) << name.toStdString();
        }
    }
}

// The variants the coil and fan sections choose by their own settings, in line and in the
// column over a split fan, each with its own picture.
TEST(SectionPictureFiles, EveryVariantTheSectionsChooseHasItsPicture)
{
    const QList<std::pair<int, QString>> coils{{1, "battdx"}, {2, "battcond"}, {3, "battfredda"},
                                               {4, "battcalda"}, {5, "battelettrica"}, {29, "battrecupero"}};
    QStringList names;
    for (const auto& [kind, base] : coils) {
        for (int flags = 0; flags < 8; ++flags) {
            const QString variant = Names::CoilBaseName(kind, base, flags & 1, flags & 2);
            for (const Names::Placement& placement : Placements())
                names << Names::Candidates({variant, {}, placement, Names::LampSuffix(kind, flags & 4)});
        }
    }
    for (bool plug : {false, true}) {
        for (const char* designation : {"", "RDP 400 DEMO", "GXLF 400 DEMO"}) {
            for (bool ec : {false, true}) {
                for (const Names::Placement& placement : Placements())
                    names << Names::Candidates({Names::FanBaseName(plug, designation, ec), {}, placement, {}});
            }
        }
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 40) << names.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo::exists(Names::Resolve(PicturesFolder(), name))) << name.toStdString();
}

TEST(SectionPictureFiles, VariantsAreTheirOwnPictures)
{
    // Each variant draws something of its own: no two variant files are the same picture.
    const QStringList variants{"battfredda", "battfreddasep", "FreddaPr", "FreddaPrsep", "battfreddaLampada",
                               "battcalda", "CaldaPr", "battcaldaLampada", "FreddaRec", "FreddaRecsep",
                               "FreddaRecPr", "FreddaRecPrsep", "vent", "rdpvent", "ventplugFan", "ventplugFanEC"};
    QSet<QByteArray> contents;
    for (const QString& name : variants) {
        QFile file(Names::Resolve(PicturesFolder(), name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_FALSE(contents.contains(file.readAll())) << name.toStdString() << " repeats another variant";
        file.seek(0);
        contents.insert(file.readAll());
    }
}

// The width of a kind's picture in percent of the drawing height, as the unit drawing draws it.
struct ProportionCase { const char* name; int widthPercent; };
void PrintTo(const ProportionCase& c, std::ostream* os) { *os << c.name; }

class SectionPictureProportionTest : public ::testing::TestWithParam<ProportionCase> {};

TEST_P(SectionPictureProportionTest, ViewBoxHasTheSectionsProportions)
{
    const auto& c = GetParam();
    QSvgRenderer plain(Names::Resolve(PicturesFolder(), QString::fromUtf8(c.name)));
    QSvgRenderer vert(Names::Resolve(PicturesFolder(), QString::fromUtf8(c.name) + "vert"));
    ASSERT_TRUE(plain.isValid() && vert.isValid());
    EXPECT_DOUBLE_EQ(plain.viewBoxF().width() / plain.viewBoxF().height(), c.widthPercent / 100.0);
    EXPECT_EQ(vert.viewBoxF().size(), plain.viewBoxF().size().transposed()) << "turned for the rising column";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SectionPictureProportionTest, ::testing::Values(
    ProportionCase{"battfredda", 60}, ProportionCase{"battrecupero", 60}, ProportionCase{"camera1", 20},
    ProportionCase{"camera2FS", 20}, ProportionCase{"filtrocelle", 20}, ProportionCase{"filtroassoluto", 45},
    ProportionCase{"filtrotasche", 50}, ProportionCase{"multizona", 120}, ProportionCase{"plenum", 40},
    ProportionCase{"umidvapore", 20}, ProportionCase{"silenziatore", 40}, ProportionCase{"ventilatore", 120},
    ProportionCase{"recstatico", 130}, ProportionCase{"recrotativo", 100}, ProportionCase{"giunzione", 20},
    ProportionCase{"ispezione", 40}, ProportionCase{"tunneluv", 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionPictureFiles, EveryPictureReadsAndDraws)
{
    const QFileInfoList files = QDir(PicturesFolder()).entryInfoList({"*.svg"}, QDir::Files);
    ASSERT_GT(files.size(), 100);
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        QSvgRenderer svg(file.filePath());
        ASSERT_TRUE(svg.isValid());
        const QRectF box = svg.viewBoxF();
        ASSERT_FALSE(box.isEmpty());
        // The pixel size of a picture is what the placement rules scale by.
        EXPECT_EQ(QSizeF(svg.defaultSize()), box.size());

        QImage image((box.size() * 2).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_GT(drawn, image.width() * image.height() / 10) << "an outline at least";
    }
}

TEST(SectionPictureFiles, StatusMarksAreSmallPictures)
{
    for (auto mark : {Names::StatusMark::Ok, Names::StatusMark::Ko, Names::StatusMark::KoLocked}) {
        const QString path = Names::ResolveMark(PicturesFolder(), mark);
        SCOPED_TRACE(path.toStdString());
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(16, 16));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "round mark on a transparent square";
        EXPECT_EQ(qAlpha(image.pixel(8, 2)), 255);
    }
}
