# The controls' contract tests, written once against the portable headers and compiled into
# each platform's test program beside that platform's driver (TDriver.h).
set(FACTORIAL_CONTRACT_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/TApplicationContract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCheckBoxContract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TControlColorContract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TErrorBoxContract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFormContract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMemoContract.cpp)
set(FACTORIAL_CONTRACT_INCLUDES ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
