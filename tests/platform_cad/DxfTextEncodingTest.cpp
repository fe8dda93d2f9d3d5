// Texts outside plain ASCII survive a DXF file: the file declares the Western Windows code page,
// writes the page's characters as its bytes and the others as \U+XXXX escapes; our reader and
// ezdxf (an independent reader) both read back what was written. Older files of ours, written
// in UTF-8 without a code page, still read.
#include "support/EzdxfAudit.h"

#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfReader.h"
#include "platform/cad/DxfWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Accents and symbols of the code page, and characters beyond it (the euro sign is in the page,
// the cubic metre sign too; the ohm, the subscript two and the emoji are not).
const QStringList kTexts = {
    QStringLiteral("Unità di trattamento aria"),
    QStringLiteral("Portata 12500 m³/h"),
    QStringLiteral("Temperatura 23,5 °C"),
    QStringLiteral("Prezzo 1.250 €"),
    QStringLiteral("Müller & Söhne, Façade, Ñandú"),
    QStringLiteral("Resistenza 10 Ω, CO₂ 800 ppm"),
    QStringLiteral("Ventilatore 🌀 ok"),
    QStringLiteral("C:\\percorso\\Unità"),
};

CadDrawing Sample()
{
    CadDrawing drawing;
    drawing.AddLayer(CadLayer{QStringLiteral("TESTI")});
    double y = 0.0;
    for (const QString& text : kTexts) {
        auto e = CadEntity::Text(text, {0.0, y}, 50.0, 0.0);
        e->SetLayer(QStringLiteral("TESTI"));
        e->Properties().Set(QStringLiteral("Descrizione"), text);
        drawing.Add(std::move(e));
        y += 100.0;
    }
    return drawing;
}

// ezdxf reads the code page's bytes itself; its own decoder turns the \U+XXXX escapes into
// characters (two escaped surrogates into their one character).
const char* const kReadTexts = R"(
import sys, ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode
doc = ezdxf.readfile(sys.argv[1])
print('CODEPAGE', doc.header.get('$DWGCODEPAGE', ''))
for e in doc.modelspace().query('TEXT'):
    text = decode_dxf_unicode(e.dxf.text).encode('utf-16', 'surrogatepass').decode('utf-16')
    print('TEXT', text.encode('unicode_escape').decode('ascii'))
)";

class DxfTextEncodingTest : public ::testing::Test
{
protected:
    QString Written()
    {
        const QString path = m_dir.filePath(QStringLiteral("testi.dxf"));
        QString error;
        EXPECT_TRUE(DxfWriter::Write(Sample(), path, error)) << error.toStdString();
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(DxfTextEncodingTest, TheFileHoldsOnlyCodePageBytesAndEscapes)
{
    QFile file(Written());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("$DWGCODEPAGE\n3\nANSI_1252\n"));
    EXPECT_TRUE(bytes.contains("Unit\xE0 di trattamento aria"));
    EXPECT_TRUE(bytes.contains("12500 m\xB3/h"));
    EXPECT_TRUE(bytes.contains("1.250 \x80"));
    EXPECT_TRUE(bytes.contains("Resistenza 10 \\U+03A9, CO\\U+2082 800 ppm"));
    EXPECT_TRUE(bytes.contains("Ventilatore \\U+D83C\\U+DF00 ok"));
    EXPECT_FALSE(bytes.contains("\xC3")) << "UTF-8 bytes in a code page 1252 file";
}

TEST_F(DxfTextEncodingTest, OurReaderReadsBackTextsAndPropertiesAsWritten)
{
    QString error;
    const auto read = DxfReader::Read(Written(), error);
    ASSERT_NE(read, nullptr) << error.toStdString();
    ASSERT_EQ(read->Count(), static_cast<int>(kTexts.size()));
    for (int i = 0; i < read->Count(); ++i) {
        EXPECT_EQ(read->Item(i)->TextValue(), kTexts[i]);
        EXPECT_EQ(read->Item(i)->Properties().Text(QStringLiteral("Descrizione")), kTexts[i]);
    }
}

TEST_F(DxfTextEncodingTest, EzdxfReadsBackTheTextsAsWritten)
{
    const QString path = Written();
    QString output;
    QString problem;
    if (!RunEzdxfScript(kReadTexts, {path}, output, problem))
        GTEST_SKIP() << "ezdxf not at hand: " << problem.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("CODEPAGE ANSI_1252"))) << output.toStdString();
    QStringList texts;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("TEXT ")))
            texts << line.mid(5);
    }
    ASSERT_EQ(texts.size(), kTexts.size()) << output.toStdString();
    // the script prints Python's escapes of the texts it read, to keep the pipe ASCII
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString expected;
        for (const char32_t c : kTexts[i].toUcs4()) {
            if (c == U'\\')
                expected += QStringLiteral("\\\\");
            else if (c < 0x80)
                expected += QChar(static_cast<char16_t>(c));
            else if (c < 0x100)
                expected += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
            else if (c < 0x10000)
                expected += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
            else
                expected += QStringLiteral("\\U%1").arg(static_cast<uint>(c), 8, 16, QLatin1Char('0'));
        }
        EXPECT_EQ(texts[i], expected);
    }
    const EzdxfReport audit = RunEzdxfAudit(path);
    EXPECT_TRUE(audit.errors.isEmpty()) << audit.output.toStdString();
}

TEST_F(DxfTextEncodingTest, AnOlderUtf8FileWithoutCodePageStillReads)
{
    const QString path = m_dir.filePath(QStringLiteral("vecchio.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
               "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n0.0\n20\n0.0\n40\n50.0\n1\nUnit\xC3\xA0 m\xC2\xB3/h\n"
               "0\nENDSEC\n0\nEOF\n");
    file.close();
    QString error;
    const auto read = DxfReader::Read(path, error);
    ASSERT_NE(read, nullptr) << error.toStdString();
    ASSERT_EQ(read->Count(), 1);
    EXPECT_EQ(read->Item(0)->TextValue(), QStringLiteral("Unità m³/h"));
}

} // namespace
