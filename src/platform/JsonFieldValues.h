#pragma once
// Plain fields to and from JSON values, for the records a section keeps as a JSON object (a
// chosen selection, a rating's figures, a damper record): ToValue gives the value to store;
// FromValue takes a stored value into the field and leaves the field as it was when the value
// is missing or of another type. Pure functions.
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

} // namespace JsonFieldValues
