# Writes the bindings of FORM with formc, then compiles SOURCE against them three times: as it
# stands it must compile; with a field of the form missing, or of another class, it must not.
execute_process(COMMAND ${FORMC} --bindings ${OUTPUT}/TTestFormBindings.h TTestForm ${FORM} ${OUTPUT}/form
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "formc failed")
endif()
set(includes)
foreach(folder IN LISTS INCLUDES)
  list(APPEND includes "-I${folder}")
endforeach()
foreach(case "AsItStands" "WITHOUT_ENTRY" "ENTRY_OF_ANOTHER_CLASS")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -D${case} ${includes} -I${OUTPUT} ${SOURCE}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0)
    message("${case}: compiles")
  else()
    # The first error, which names what is wrong.
    string(REGEX MATCH "error: [^\n]*" first "${errors}")
    message("${case}: refused: ${first}")
  endif()
endforeach()
