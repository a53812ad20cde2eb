find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(backends REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf glesv2 bullet libmd libxxhash)

# What the engine's public headers show.
add_library(engine_interface INTERFACE)
target_include_directories(engine_interface INTERFACE src)
target_link_libraries(engine_interface INTERFACE Boost::headers glm::glm)
target_compile_definitions(engine_interface INTERFACE
  GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)

# What only the engine's sources, and the benchmarks' baselines, may use.
add_library(engine_backends INTERFACE)
target_link_libraries(engine_backends INTERFACE
  PkgConfig::backends box2d::box2d nlohmann_json::nlohmann_json)

# The typeface, and the one that stands in for it in Chinese and Japanese.
set(font_folders /usr/share/fonts/truetype /usr/share/fonts)
find_file(PRIMARY_FONT Comfortaa-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES comfortaa REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS ${font_folders} PATH_SUFFIXES wqy REQUIRED)
set_source_files_properties(src/engine/render/text/font.cpp PROPERTIES COMPILE_DEFINITIONS
  "ENGINE_PRIMARY_FONT=\"${PRIMARY_FONT}\";ENGINE_FALLBACK_FONT=\"${FALLBACK_FONT}\"")
