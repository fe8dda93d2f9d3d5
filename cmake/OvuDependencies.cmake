# Libraries of the headless core besides Qt. Each is linked only once a source needs it.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(ovu_core PUBLIC nlohmann_json::nlohmann_json)
# ZIP archives of the offer exchange (headers included as <minizip/...>).
find_library(OVU_MINIZIP_LIBRARY minizip REQUIRED)
target_link_libraries(ovu_core PUBLIC ${OVU_MINIZIP_LIBRARY})
