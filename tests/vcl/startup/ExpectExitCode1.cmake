# Runs PROGRAM with ARGS (a ;-list): succeeds only when it ends with exit code 1; its output
# is printed for the test's PASS_REGULAR_EXPRESSION to match.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "exit code ${result}, expected 1")
endif()
message("exit code 1")
