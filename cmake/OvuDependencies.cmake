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
# The 3D export: solids, an XCAF assembly with names and colours, written as STEP (OpenCASCADE).
find_package(OpenCASCADE REQUIRED CONFIG)
# Only the sources that build or read shapes see its headers, so that the other files' compile
# lines (and their cached objects) stay as they were.
function(ovu_use_occt_headers)
  set_property(SOURCE ${ARGN} DIRECTORY ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}
               APPEND PROPERTY COMPILE_OPTIONS -isystem${OpenCASCADE_INCLUDE_DIR})
endfunction()
file(GLOB OVU_OCCT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/step/*.cpp
     ${CMAKE_SOURCE_DIR}/src/production/export3d/*.cpp)
ovu_use_occt_headers(${OVU_OCCT_SOURCES})
# The libraries by file, not by OpenCASCADE's imported targets, whose compile definitions would
# reach every file of the core.
foreach(tk TKernel TKMath TKG2d TKG3d TKBRep TKGeomBase TKGeomAlgo TKTopAlgo TKPrim TKBO TKMesh TKCDF TKLCAF TKCAF TKXCAF TKXSBase
        TKSTEP TKXDESTEP)
  target_link_libraries(ovu_core PUBLIC ${OpenCASCADE_LIBRARY_DIR}/lib${tk}.so)
endforeach()
