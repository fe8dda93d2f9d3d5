#pragma once
// Plain fields to and from JSON values, for the records a section keeps as a JSON object (a
// chosen selection, a rating's figures, a damper record): ToValue gives the value to store;
// FromValue takes a stored value into the field and leaves the field as it was when the value
// is missing or of another type; Fits says whether a stored value can be the field's at all.
// Pure functions.
#include <QJsonValue>
#include <QString>
#include <vector>

namespace JsonFieldValues {

QJsonValue ToValue(const QString& v);
QJsonValue ToValue(double v);
QJsonValue ToValue(int v);
QJsonValue ToValue(short v);
QJsonValue ToValue(bool v);
QJsonValue ToValue(const std::vector<double>& v);

void FromValue(const QJsonValue& v, QString& field);
void FromValue(const QJsonValue& v, double& field);
void FromValue(const QJsonValue& v, int& field);
void FromValue(const QJsonValue& v, short& field);
void FromValue(const QJsonValue& v, bool& field);
void FromValue(const QJsonValue& v, std::vector<double>& field);

// Whether a stored value can be the field's: a text for a text, a finite number for a double, a
// whole number within the field's range for an int or a short, true/false for a flag, an array
// of finite numbers for a list. A value of another type or out of range is a damaged record.
bool Fits(const QJsonValue& v, const QString& field);
bool Fits(const QJsonValue& v, double field);
bool Fits(const QJsonValue& v, int field);
bool Fits(const QJsonValue& v, short field);
bool Fits(const QJsonValue& v, bool field);
bool Fits(const QJsonValue& v, const std::vector<double>& field);

} // namespace JsonFieldValues
