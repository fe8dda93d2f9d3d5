#include "StdStringReaders.h"

#include "platform/TextFieldReaders.h"

namespace StdStringReaders {

std::string JsonNextObject(const std::string& text, long& position)
{
    qsizetype pos = position;
    const QString object = ::JsonNextObject(QString::fromStdString(text), pos);
    position = static_cast<long>(pos);
    return object.toStdString();
}

std::string JsonGetValue(const std::string& object, const std::string& key, const std::string& endMarker)
{
    return ::JsonGetValue(QString::fromStdString(object), QString::fromStdString(key), QString::fromStdString(endMarker))
        .toStdString();
}

std::string NextLine(const std::string& text, long& position)
{
    qsizetype pos = position;
    const QString line = ::NextLine(QString::fromStdString(text), pos);
    position = static_cast<long>(pos);
    return line.toStdString();
}

std::string GetValueAfterKey(const std::string& line, const std::string& key)
{
    return ::GetValueAfterKey(QString::fromStdString(line), QString::fromStdString(key)).toStdString();
}

std::string NextField(const std::string& text, long& position, char separator)
{
    qsizetype pos = position;
    const QString field = ::NextField(QString::fromStdString(text), pos, QString(QLatin1Char(separator)));
    position = static_cast<long>(pos);
    return field.toStdString();
}

} // namespace StdStringReaders
