# Runs formc on a form that must be refused: succeeds only when formc fails and writes nothing.
# With HEADER set, formc takes the handlers from the form and would write them to HEADER.
# What an earlier run left would pass for written.
file(REMOVE ${OUTPUT} ${OUTPUT}.tmp ${HEADER})
if(DEFINED HEADER)
  execute_process(COMMAND ${FORMC} --bindings ${HEADER} TTestForm ${FORM} ${OUTPUT} RESULT_VARIABLE result ERROR_VARIABLE errors)
else()
  execute_process(COMMAND ${FORMC} TTestForm ${FORM} ${OUTPUT} ButtonClick RESULT_VARIABLE result ERROR_VARIABLE errors)
endif()
# Only the start of a long message: a message that echoed a whole form would fill the log.
string(LENGTH "${errors}" length)
string(SUBSTRING "${errors}" 0 1000 errors)
message("${errors}")
if(length GREATER 1000)
  message(FATAL_ERROR "formc wrote ${length} bytes of messages")
endif()
if(result EQUAL 0 OR EXISTS ${OUTPUT} OR EXISTS ${OUTPUT}.tmp OR (DEFINED HEADER AND EXISTS ${HEADER}))
  message(FATAL_ERROR "formc accepted ${FORM}")
endif()
message("formc refused the form")
