# Runs PROGRAM with ARGS (a ;-list): succeeds only when it ends with exit code 1; its output
# is printed for the test's PASS_REGULAR_EXPRESSION to match, which must name the last line, as
# ctest ignores the exit status once such an expression is set.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "exit code ${result}, expected 1")
endif()
message("ended with exit code 1 as expected")
