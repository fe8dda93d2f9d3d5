# Libraries of the headless core besides Qt. Each is linked only once a source needs it.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(ovu_core PUBLIC nlohmann_json::nlohmann_json)
# libxlsxwriter writes the .xlsx exports of report grids.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(ovu_core PUBLIC PkgConfig::XLSXWRITER)
# ZIP archives of the offer exchange (headers included as <minizip/...>).
find_library(OVU_MINIZIP_LIBRARY minizip REQUIRED)
target_link_libraries(ovu_core PUBLIC ${OVU_MINIZIP_LIBRARY})
# The cloud storage client: HTTP over libcurl, Shared Key signing with OpenSSL's HMAC-SHA256.
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
target_link_libraries(ovu_core PUBLIC CURL::libcurl OpenSSL::Crypto)
