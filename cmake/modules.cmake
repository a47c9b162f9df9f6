# Every module is an OBJECT library: components register themselves from static
# initialisers, and object libraries make sure no registration is dropped by the linker.

set(RAMPAGE_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

# The sanitizers: address and undefined behaviour everywhere; with clang also float-to-int
# overflow and the integer checks (unsigned wrap, lossy implicit conversions), which GCC lacks.
# The libraries' headers are left out of the integer checks by name in sanitizer-ignore.txt:
# hashing and bit tricks there wrap on purpose.
set(RAMPAGE_SANITIZERS address,undefined)
set(RAMPAGE_SANITIZE_FLAGS -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(RAMPAGE_SANITIZERS address,undefined,float-cast-overflow,integer)
  # The compiler cache does not read the list: a copy named by its hash keeps a changed list
  # from reusing objects built with the old one.
  set(ignore_list ${CMAKE_SOURCE_DIR}/cmake/sanitizer-ignore.txt)
  file(SHA1 ${ignore_list} ignore_list_hash)
  string(SUBSTRING ${ignore_list_hash} 0 12 ignore_list_hash)
  set(hashed_list ${CMAKE_BINARY_DIR}/sanitizer-ignore-${ignore_list_hash}.txt)
  configure_file(${ignore_list} ${hashed_list} COPYONLY)
  list(APPEND RAMPAGE_SANITIZE_FLAGS -fsanitize-ignorelist=${hashed_list})
endif()

# The fuzz build: every module is instrumented for libFuzzer's coverage; fuzz/ links its driver.
if(RAMPAGE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RAMPAGE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  set(RAMPAGE_SANITIZE ON)
  list(APPEND RAMPAGE_SANITIZE_FLAGS -fsanitize=fuzzer-no-link)
endif()

function(rampage_apply_options target)
  target_compile_options(${target} PRIVATE ${RAMPAGE_WARNINGS})
  if(RAMPAGE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${RAMPAGE_SANITIZERS} ${RAMPAGE_SANITIZE_FLAGS} -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=${RAMPAGE_SANITIZERS})
  endif()
endfunction()

# rampage_module(NAME SOURCES_DIR DEPENDS dep...)
# Globs the .cpp files of the calling folder into an object library named NAME.
function(rampage_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  rampage_apply_options(${name})
  set_property(GLOBAL APPEND PROPERTY RAMPAGE_MODULES ${name})
  set_property(GLOBAL PROPERTY RAMPAGE_DEPS_${name} ${ARG_DEPENDS})
endfunction()

# An object library hands its object files only to targets that link it directly, so a
# binary links the whole closure of the modules it names.
function(rampage_module_closure out)
  set(result "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT current IN_LIST result)
      list(APPEND result ${current})
      get_property(deps GLOBAL PROPERTY RAMPAGE_DEPS_${current})
      list(APPEND pending ${deps})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# rampage_link_modules(TARGET mod...)
function(rampage_link_modules target)
  rampage_module_closure(closure ${ARGN})
  target_link_libraries(${target} PRIVATE ${closure})
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, in alphabetical order, except those named.
function(rampage_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(child IN_LIST ARGN)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# rampage_test(NAME MODULES mod... [LABELS label...]) : one GoogleTest binary from the .cpp
# files of the folder; its cases carry the CTest labels given.
function(rampage_test name)
  cmake_parse_arguments(ARG "" "" "MODULES;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  rampage_link_modules(${name} ${ARG_MODULES} test_support)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  rampage_apply_options(${name})
  target_compile_definitions(${name} PRIVATE RAMPAGE_CONTENT_DIR="${RAMPAGE_CONTENT_DIR}" RAMPAGE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "RAMPAGE_CONTENT_DIR=${RAMPAGE_CONTENT_DIR}"
                       LABELS "${ARG_LABELS}")
endfunction()

# Outside the sanitizer builds, SQLite, libpng and zlib are linked from the static archives
# Debian ships beside their shared libraries (libsqlite3-dev, libpng-dev, zlib1g-dev): three
# libraries fewer for the dynamic loader to map and relocate at every start. The sanitizer
# builds keep the shared ones: their starts are not timed, and their many test binaries
# link faster and take less disk that way.
# rampage_prefer_static_archive(IMPORTED_TARGET ARCHIVE_NAME [LIBS lib...])
function(rampage_prefer_static_archive target archive)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(RAMPAGE_SANITIZE OR RAMPAGE_FUZZ)
    return()
  endif()
  find_library(RAMPAGE_ARCHIVE_${archive} NAMES ${archive})
  if(NOT RAMPAGE_ARCHIVE_${archive})
    return()  # a system without the archive links the shared library as before
  endif()
  set(found ${RAMPAGE_ARCHIVE_${archive}})
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${found} IMPORTED_LOCATION_RELEASE ${found}
                                             IMPORTED_LOCATION_DEBUG ${found})
  if(ARG_LIBS)
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${ARG_LIBS})
  endif()
endfunction()
