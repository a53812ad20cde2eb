set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: the same seed and input give the same game on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # fires inside std::string's own operator+
  add_compile_options(-Wno-maybe-uninitialized) # fires inside std::variant's own moves
endif()
if(RILLWORKS_WERROR)
  add_compile_options(-Werror)
endif()

if(RILLWORKS_CHECKED)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_compile_definitions(RILLWORKS_CHECKED _GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# The precompiled header is rebuilt in every build folder, so ccache must be told to trust it by its
# contents; paths are taken relative to the source, so a second clone hits the same entries.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
