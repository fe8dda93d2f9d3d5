#pragma once
// Our stand-in for the third maker's selection library: the same calls, request texts and answer
// fields, with answers returned as std::string (no caller buffer to overflow). Texts are
// ";"-separated; numbers in answers use a decimal point (the callers also accept a comma).
//
// Product list of a single-fan search, 8 fields per product: code; type (designation without
// hyphens); size mm; speed rpm; shaft power W; static efficiency %; LwA inlet; max speed rpm.
// Product list of a fan-wall search: code; 18 wall fields (index 14 rows, 15 columns); 40 detail
// fields; then one line feed and the type text; each field followed by ";".
// Thread-safe: one mutex guards every entry point.
#include "makers/fans/FanCatalogue.h"

#include <QString>
#include <mutex>
#include <string>

class EbmPapstLibrary
{
public:
    // Loads "ebm-papst.json" from `folder`: 0 when loaded, -1 when missing or unreadable.
    int SetXmlPath(const std::string& folder);
    // Number of products of the data (0 when no data is loaded); `answer` lists their codes.
    int GetProductsPc(std::string& answer);
    // Single fan: "Q;psf;margin;density;width;height;margin;;ebmpapst;0;F;40000;F".
    // Returns the number of products found, 0 for none, -1 for a request it cannot read.
    int SearchProducts(const std::string& request, std::string& answer);
    // Fan wall, 37 fields: whole flow; psf; "100000"; 12 empty; stand-by fans; width; height; "T";
    // fan count three times; ""; "F"; "T"; "T"; density; "0"; temperature; "F"; "40000"; 3 empty;
    // "2"; "0"; "". Returns the number of walls found (0 or 1), -1 for a request it cannot read.
    int CalculateFanGrid(const std::string& request, std::string& answer);
    // "code;;;density;;23;psf;flow m³/s;;" (density may have a decimal comma). 0 and 27 fields
    // when the product runs at the point; 1 unknown product; 2 point outside its range; -1 unreadable.
    int GetCalculationFanAlonePc(const std::string& request, std::string& answer);
    // Supply text; motor power W; nominal current A; max speed rpm; type designation. 0, or -1
    // for an unknown product.
    int GetTechnicalDataPc(const std::string& code, std::string& answer);

private:
    std::mutex m_mutex;
    FanCatalogue m_catalogue;
};
