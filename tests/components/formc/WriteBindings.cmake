# Runs formc --bindings on FORM and prints the header it wrote.
execute_process(COMMAND ${FORMC} --bindings ${OUTPUT}.h TTestForm ${FORM} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "formc failed")
endif()
file(READ ${OUTPUT}.h header)
message("${header}")
