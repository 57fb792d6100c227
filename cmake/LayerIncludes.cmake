# Refuses an include that points up the game's layers. A folder belongs to the features' layer when it or a folder
# above it holds a feature's entry (a header whose name ends in "Feature.h"), and otherwise to the layer that its path
# begins with; src/main.cpp is the app's. Includes of the libraries below the game (base, platform, engine) and of
# outside headers are not checked here.
# Run as: cmake -DSOURCE=<src folder> -DSTAMP=<file to touch> -P LayerIncludes.cmake
cmake_minimum_required(VERSION 3.20)

# The layers, lowest first; docs/architecture.md says what each holds. scripts/include-layers reads this list.
set(layers core services ui board play home devtools features app)

# Includes that point up and are still to be moved, as "file: header". The list may only shrink.
set(known
    "services/ads/AdsController.cpp: play/board/InGameGroup.h"
    "services/ads/AdsController.cpp: ui/screen/UIHome.h"
    "services/ads/AdsController.cpp: ui/screen/UIInGamePlay.h"
    "services/ads/ServicesControllerAds.cpp: ui/screen/UIInGamePlay.h"
    "services/analytics/TrackingEvent.cpp: play/board/InGameGroup.h"
    "services/consent/ConsentController.cpp: ui/kit/Kit.h"
    "services/consent/ConsentControllerLayout.cpp: ui/kit/Kit.h"
    "ui/popups/PopupSetting.cpp: play/board/InGameGroup.h"
)

file(GLOB_RECURSE entries RELATIVE ${SOURCE} ${SOURCE}/*Feature.h)
set(features)
foreach(entry IN LISTS entries)
    get_filename_component(folder ${entry} DIRECTORY)
    if(NOT folder STREQUAL "core/feature")
        list(APPEND features ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES features)

# The rank of the layer that PATH (a file or header under src/) belongs to, or -1 when it is none of the game's.
function(layer_of path out)
    foreach(folder IN LISTS features)
        string(FIND "${path}" "${folder}/" inFeature)
        if(inFeature EQUAL 0)
            list(FIND layers features rank)
            set(${out} ${rank} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    if(NOT path MATCHES "/")
        list(FIND layers app rank)
    else()
        string(REGEX REPLACE "/.*" "" top "${path}")
        list(FIND layers "${top}" rank)
    endif()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(faults)
set(stillKnown)
foreach(file IN LISTS files)
    layer_of("${file}" from)
    if(from EQUAL -1)
        continue()
    endif()
    file(STRINGS ${SOURCE}/${file} lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT header MATCHES "/")
            continue()
        endif()
        layer_of("${header}" to)
        if(to LESS_EQUAL from)
            continue()
        elseif("${file}: ${header}" IN_LIST known)
            list(APPEND stillKnown "${file}: ${header}")
        else()
            list(GET layers ${from} fromName)
            list(GET layers ${to} toName)
            list(APPEND faults "src/${file} includes ${header}, but ${fromName} lies below ${toName}")
        endif()
    endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/IncludeReport.cmake)
report_includes(LayerIncludes.cmake "A folder of the game includes only its own layer and those below it")
