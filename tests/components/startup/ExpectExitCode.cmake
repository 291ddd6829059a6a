# Runs PROGRAM with ARGS (a ;-list): succeeds only when it ends with exit code EXPECTED
# (default 1); its output is printed for the test's PASS_REGULAR_EXPRESSION to match, which
# must name the last line, as ctest ignores the exit status once such an expression is set.
if(NOT DEFINED EXPECTED)
  set(EXPECTED 1)
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL EXPECTED)
  message(FATAL_ERROR "exit code ${result}, expected ${EXPECTED}")
endif()
message("ended with exit code ${EXPECTED} as expected")
