# Compiles SOURCE once for each of CASES, defined as a macro, with the folders INCLUDES, and
# prints "<case>: compiles" or "<case>: refused: <its first error>".
set(flags)
foreach(folder IN LISTS INCLUDES)
  list(APPEND flags "-I${folder}")
endforeach()
foreach(case IN LISTS CASES)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -D${case} ${flags} ${SOURCE}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0)
    message("${case}: compiles")
  else()
    string(REGEX MATCH "error: [^\n]*" first "${errors}")
    message("${case}: refused: ${first}")
  endif()
endforeach()
