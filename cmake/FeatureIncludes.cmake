# Refuses an include of a feature's header from outside the feature's folder, except from the list of features in
# app/. A feature's folder is one that holds its entry, a header whose name ends in "Feature.h".
# Run as: cmake -DSOURCE=<src folder> -DSTAMP=<file to touch> -P FeatureIncludes.cmake
cmake_minimum_required(VERSION 3.20)

# Includes that are still to be moved behind the features' seams, as "file: header". The list may only shrink.
set(known)

file(GLOB_RECURSE entries RELATIVE ${SOURCE} ${SOURCE}/*Feature.h)
set(features)
foreach(entry IN LISTS entries)
    get_filename_component(folder ${entry} DIRECTORY)
    if(NOT folder STREQUAL "core/feature")
        list(APPEND features ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES features)

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(faults)
set(stillKnown)
foreach(file IN LISTS files)
    if(file MATCHES "^app/")
        continue()
    endif()
    file(STRINGS ${SOURCE}/${file} lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        foreach(folder IN LISTS features)
            string(FIND "${header}" "${folder}/" inFeature)
            string(FIND "${file}" "${folder}/" inOwnFolder)
            if(NOT inFeature EQUAL 0 OR inOwnFolder EQUAL 0)
                continue()
            elseif("${file}: ${header}" IN_LIST known)
                list(APPEND stillKnown "${file}: ${header}")
            else()
                list(APPEND faults "src/${file} includes ${header}, which only ${folder}/ and the list in app/ may")
            endif()
        endforeach()
    endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/IncludeReport.cmake)
report_includes(FeatureIncludes.cmake "A feature is reached through the list in app/Features.cpp, not by name")
