# The end that the include checks share: each entry of `known` that the walk did not meet again is stale, and any fault
# fails the build under `headline`; otherwise the stamp is touched. Included by FeatureIncludes.cmake and
# LayerIncludes.cmake, which set `known`, `stillKnown`, `faults` and `STAMP`.
function(report_includes list_file headline)
    foreach(entry IN LISTS known)
        if(NOT entry IN_LIST stillKnown)
            list(APPEND faults "${entry} is no longer there: take it off the list in cmake/${list_file}")
        endif()
    endforeach()
    if(faults)
        list(JOIN faults "\n  " message)
        message(FATAL_ERROR "${headline}:\n  ${message}")
    endif()
    file(TOUCH ${STAMP})
endfunction()
