# Compiler settings shared by every target, and the two functions that the folders' lists are written with.

option(FIZZORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(FIZZORA_THREADS "Build with ThreadSanitizer" OFF)
option(FIZZORA_FUZZ "Build the fuzz targets too, with Clang, coverage for the fuzzer in every file" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these falsely inside the standard library's strings and variants.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # As GCC: a record's field count is there for the checks that want it, not every record has one.
    add_compile_options(-Wno-unused-const-variable)
endif()
if(FIZZORA_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(FIZZORA_THREADS)
    add_compile_options(-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(FIZZORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need Clang: use the preset \"fuzz\"")
    endif()
    # GCC's warnings are the ones that stop the build; Clang's own only inform here.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives a target every .cpp file under the folders that follow, so that no list of files is kept by hand.
function(fizzora_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    if(NOT target STREQUAL "fizzora_base")
        target_precompile_headers(${target} REUSE_FROM fizzora_base)
    endif()
endfunction()

# Lets a library's users include "<folder>/..." and nothing beside it, so an include that points up fails to compile.
function(fizzora_expose target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Runs, as the target builds, a check over the includes of its sources: cmake/CHECK.cmake, which fails the build with
# the includes that it refuses.
function(fizzora_check_includes target check comment)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${check}.stamp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/${check}.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${sources} ${script} ${PROJECT_SOURCE_DIR}/cmake/IncludeReport.cmake
        COMMENT "${comment}")
    add_custom_target(${target}_${check} DEPENDS ${stamp})
    add_dependencies(${target} ${target}_${check})
endfunction()

# For the number-crunching tools that the build and the checks wait on, whatever the build type.
function(fizzora_always_optimise target)
    target_compile_options(${target} PRIVATE -O2)
    set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
endfunction()
