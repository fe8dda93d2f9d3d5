#pragma once
// The chosen exchanger solution of a heat-recovery section in full, as the compact JSON text
// kept in SEZIONE_RECUP_SOLUZIONE: every field of the engine's answer by its name (a record with
// a static Fields(record, visitor)). Reading takes the fields it finds and leaves the others at
// their defaults; a text that is no JSON object, or a field whose value cannot be the field's (a
// text for a number, a count that is no whole number, a number that is not finite), is refused
// and the record left as it was.
// Pure functions.
#include "platform/JsonFieldValues.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cfloat>
#include <cmath>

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
        bool ok = true;
        Record::Fields(read, [&object, &ok](const char* name, auto& field) {
            const QJsonValue v = object.value(QLatin1String(name));
            if (v.isUndefined())
                return;
            ok = ok && Fits(v, field);
            FromValue(v, field);
        });
        if (ok)
            record = read;
        return ok;
    }

private:
    static QJsonValue ToValue(const QString& v) { return v; }
    static QJsonValue ToValue(double v) { return v; }
    static QJsonValue ToValue(float v) { return static_cast<double>(v); }
    static QJsonValue ToValue(int v) { return v; }
    static bool Fits(const QJsonValue& v, const QString&) { return v.isString(); }
    static bool Fits(const QJsonValue& v, double) { return JsonFieldValues::Fits(v, 0.0); }
    static bool Fits(const QJsonValue& v, float) { return JsonFieldValues::Fits(v, 0.0) && std::fabs(v.toDouble()) <= FLT_MAX; }
    static bool Fits(const QJsonValue& v, int) { return JsonFieldValues::Fits(v, 0); }
    static void FromValue(const QJsonValue& v, QString& f) { f = v.toString(); }
    static void FromValue(const QJsonValue& v, double& f) { f = v.toDouble(); }
    static void FromValue(const QJsonValue& v, float& f) { f = static_cast<float>(v.toDouble()); }
    static void FromValue(const QJsonValue& v, int& f) { f = v.toInt(); }
};
