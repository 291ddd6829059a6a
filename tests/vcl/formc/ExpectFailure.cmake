# Runs formc on a form that must be refused: succeeds only when formc fails and writes nothing.
execute_process(COMMAND ${FORMC} TTestForm ${FORM} ${OUTPUT} ButtonClick RESULT_VARIABLE result ERROR_VARIABLE errors)
message("${errors}")
if(result EQUAL 0 OR EXISTS ${OUTPUT} OR EXISTS ${OUTPUT}.tmp)
  message(FATAL_ERROR "formc accepted ${FORM}")
endif()
message("formc refused the form")
