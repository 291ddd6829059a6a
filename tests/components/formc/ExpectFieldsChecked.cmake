# Writes the bindings of FORM with formc, then compiles SOURCE against them (see
# CompileCases.cmake): as it stands it must compile; with a field of the form missing, or of
# another class, it must not.
execute_process(COMMAND ${FORMC} --bindings ${OUTPUT}/TTestFormBindings.h TTestForm ${FORM} ${OUTPUT}/form
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "formc failed")
endif()
list(APPEND INCLUDES ${OUTPUT})
set(CASES AS_IT_STANDS WITHOUT_ENTRY ENTRY_OF_ANOTHER_CLASS)
include(${CMAKE_CURRENT_LIST_DIR}/../../CompileCases.cmake)
