# The system libraries that the game stands on; scripts/install-packages installs them.

find_package(PkgConfig REQUIRED)

# Defines lib::<name> from a pkg-config module. Its compiler flags are left out, since a macro that differs between
# targets would stop them sharing one precompiled header.
function(fizzora_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

fizzora_library(fmt fmt)
fizzora_library(sdl sdl2)
fizzora_library(gles glesv2)
fizzora_library(text freetype2 harfbuzz)
fizzora_library(svg librsvg-2.0 cairo)
fizzora_library(xml libxml-2.0)
fizzora_library(stb stb)
fizzora_library(zstd libzstd)
fizzora_library(sqlite sqlite3)
fizzora_library(crypto libcrypto)
fizzora_library(curl libcurl)
fizzora_library(zip libzip)
fizzora_library(imgui imgui)
fizzora_library(gtest gmock gtest)
fizzora_library(benchmark benchmark)
fizzora_library(httplib cpp-httplib)
