#pragma once
// The chosen exchanger solution of a heat-recovery section in full, as the compact JSON text
// kept in SEZIONE_RECUP_SOLUZIONE: every field of the engine's answer by its name (a record with
// a static Fields(record, visitor)). Reading takes the fields it finds and leaves the others at
// their defaults; a text that is no JSON object is refused and the record left as it was.
// Pure functions.
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

class RecoverySolutionJson
{
public:
    template <class Record>
    static QString Write(const Record& record)
    {
        QJsonObject object;
        Record::Fields(record, [&object](const char* name, const auto& field) { object.insert(QLatin1String(name), ToValue(field)); });
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }

    template <class Record>
    static bool Read(const QString& text, Record& record)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (!doc.isObject())
            return false;
        const QJsonObject object = doc.object();
        Record read;
        Record::Fields(read, [&object](const char* name, auto& field) {
            const QJsonValue v = object.value(QLatin1String(name));
            if (!v.isUndefined())
                FromValue(v, field);
        });
        record = read;
        return true;
    }

private:
    static QJsonValue ToValue(const QString& v) { return v; }
    static QJsonValue ToValue(double v) { return v; }
    static QJsonValue ToValue(float v) { return static_cast<double>(v); }
    static QJsonValue ToValue(int v) { return v; }
    static void FromValue(const QJsonValue& v, QString& f) { f = v.toString(); }
    static void FromValue(const QJsonValue& v, double& f) { f = v.toDouble(); }
    static void FromValue(const QJsonValue& v, float& f) { f = static_cast<float>(v.toDouble()); }
    static void FromValue(const QJsonValue& v, int& f) { f = v.toInt(); }
};
