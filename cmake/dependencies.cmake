# Every library comes from the system; packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sqlite3 bullet sdl2 glesv2 freetype2 stb openal)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd DetourTileCache)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
