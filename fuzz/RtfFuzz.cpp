// Reads arbitrary text as an RTF description, as the section and offer texts are read into the
// rich-text controls and the printed offer: groups, control words, \'hh bytes, \uN escapes,
// font, colour and list tables, into a text document. No file is needed.
#include "platform/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);   // fonts for the document
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    RtfReader reader;
    reader.Read(text, doc);
    doc.toPlainText();
    return 0;
}
