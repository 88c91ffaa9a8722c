cmake_minimum_required(VERSION 3.25)
# Fails when a source is not formatted as .clang-format says. Run by CTest:
#   cmake -DSOURCE_DIR=<root> -DCLANG_FORMAT=<program> -P check_format.cmake
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Not formatted (cmake --build build --target format):\n${errors}")
endif()
