#pragma once
// The price-list article under which a plug fan of the first or third maker is priced: its own
// code when the price list holds it at a price above 0; when its row holds no price, the code's
// "-IE1" variant (the same fan with an IE1 motor) at a price above 0. Otherwise the fan has no
// article: its row is missing (or the variant's), or the variant holds no price either. Pure
// function over the loaded price list.
#include <QString>

struct FanArticleCode
{
    enum class Status { Found, Missing, NoPositivePrice };

    QString code;                 // the article priced; empty unless Found
    Status status = Status::Missing;

    static constexpr const char* kIe1Suffix = "-IE1";

    static FanArticleCode Resolve(const QString& code);
    bool IsFound() const { return status == Status::Found; }
};
