# Helpers shared by every target of the client.

# Adds each folder below `root` that holds a CMakeLists.txt, outermost first; a folder
# that is added does not have its subfolders added again (it adds them itself if it wants).
function(client_add_subdirectories root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       "${CMAKE_CURRENT_SOURCE_DIR}/${root}/*/CMakeLists.txt")
  list(SORT lists)
  set(added "")
  foreach(file IN LISTS lists)
    get_filename_component(dir "${file}" DIRECTORY)
    set(skip FALSE)
    foreach(parent IN LISTS added)
      string(FIND "${dir}/" "${parent}/" pos)
      if(pos EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      add_subdirectory("${dir}")
      list(APPEND added "${dir}")
    endif()
  endforeach()
endfunction()

function(client_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CLIENT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CLIENT_FUZZ)
    # Every library carries the coverage hooks; only the fuzz programs link the fuzzer driver.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(CLIENT_TSAN)
    # The network thread and the workers beside the main thread; optimised a little, so the
    # suite's frame-counted waits stay close to their release timing.
    # GCC's flow analysis at -O1 under the sanitizer warns of optionals it cannot follow.
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer -g1 -O1
                                             $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  elseif(CLIENT_SANITIZE)
    # Line tables are all a sanitizer report needs; full debug info of the master-table units
    # costs minutes and gigabytes per unit.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -g1)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # Clang's function-type check misreads coroutine resume/destroy calls.
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
    endif()
  endif()
endfunction()

# Each target's units compile in batches of CLIENT_UNITY_BATCH, one compiler run per batch: the
# headers every unit of a folder shares are parsed, and their inline functions emitted, once per
# batch instead of once per unit. Four page tests took a third of the time as one batch, with a
# tenth more memory than the largest alone. A source that cannot share a batch (its file-local
# names clash with a neighbour's, or it is one of the parts a heavy unit was cut into) is listed in
# cmake/UnityAlone.cmake and compiles alone.
# Off for the fuzz programs, built with another compiler whose warnings the batches were not
# checked against.
if(CLIENT_FUZZ)
  option(CLIENT_UNITY "Compile each target's sources in batches" OFF)
else()
  option(CLIENT_UNITY "Compile each target's sources in batches" ON)
endif()
set(CLIENT_UNITY_BATCH 8 CACHE STRING "Sources per batch of a target's units")
# A page test sees the whole game: eight in a batch needed 1.7 GB under the sanitizers, four 1.4.
set(CLIENT_UNITY_TEST_BATCH 4 CACHE STRING "Sources per batch of a test folder's units")
include(UnityAlone)

# client_unity(<target> [<batch size>])
function(client_unity target)
  if(NOT CLIENT_UNITY)
    return()
  endif()
  set(batch ${CLIENT_UNITY_BATCH})
  if(ARGN)
    set(batch ${ARGN})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  # Once the folder is read, so the sources a folder adds after making the target count too.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL client_unity_alone [[${target}]])")
endfunction()

function(client_unity_alone target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    # Generated sources are the parts a large table list was cut into to keep each unit small.
    string(FIND "${path}/" "${PROJECT_BINARY_DIR}/" generated)
    if(generated EQUAL 0 OR rel IN_LIST CLIENT_UNITY_ALONE)
      set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The include root of the current folder: src/engine, src/platform or src/game when the
# folder is below one of them (so "net/api/APIManager.h" works at any depth), else its parent.
function(client_include_root out)
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(tree engine platform game)
    set(root "${PROJECT_SOURCE_DIR}/src/${tree}")
    string(FIND "${dir}/" "${root}/" pos)
    if(pos EQUAL 0)
      set(${out} "${root}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  get_filename_component(parent "${dir}" DIRECTORY)
  set(${out} "${parent}" PARENT_SCOPE)
endfunction()

# client_add_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per folder. Headers are included as "<Area>/<File>.h" relative to
# the library's parent folder (src/engine, src/platform or src/game).
function(client_add_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(NOT ARG_INCLUDE_ROOT)
    client_include_root(ARG_INCLUDE_ROOT)
  endif()
  target_include_directories(${name} PUBLIC "${ARG_INCLUDE_ROOT}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  client_target_options(${name})
  client_unity(${name})
endfunction()

# client_add_test(<name> SOURCES ... DEPS ...)
# One GoogleTest program per library; each test case becomes a CTest test. Below tests/game and
# tests/e2e, tests/tools the folders' tests are object libraries with the folder's own definitions,
# linked into one program per group (see client_test_group): each of those programs carries the
# whole game and the dev server, and linked per folder they filled tens of gigabytes.
set(CLIENT_TEST_TIMEOUT 120 CACHE STRING "Seconds before CTest kills one test")

# Off: every folder's tests are a program of their own, for a sanitizer run of a few folders
# (cmake --build ... --target game_net_assets_tests) without building the whole game.
option(CLIENT_TEST_GROUPS "Link the game's test folders into one program per group" ON)

# The program a test folder's cases join, or "" for a program of its own.
function(client_test_group out)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT CLIENT_TEST_GROUPS)
    set(${out} "" PARENT_SCOPE)
  elseif(rel MATCHES "^(game/pages|e2e)(/|$)")
    set(${out} pages_tests PARENT_SCOPE)
  elseif(rel MATCHES "^(game|tools)(/|$)")
    set(${out} game_tests PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Test code itself is compiled for debugging, not speed, in an optimised build: the libraries it
# tests keep their optimisation, and its units, the heaviest of the build, compile in two thirds
# of the time.
function(client_test_options name)
  client_target_options(${name})
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-Og>)
endfunction()

function(client_test_program name)
  client_test_options(${name})
  # Not position-independent: the relocations of a sanitizer build's checks were a third of
  # each test program.
  target_link_options(${name} PRIVATE -no-pie)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${ARGN}"
    PROPERTIES TIMEOUT ${CLIENT_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 120)
endfunction()

function(client_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  client_test_group(group)
  if(group)
    add_library(${name} OBJECT ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} GTest::gtest GTest::gmock)
    client_test_options(${name})
    client_unity(${name} ${CLIENT_UNITY_TEST_BATCH})
    set_property(GLOBAL APPEND PROPERTY CLIENT_TEST_GROUP_${group} ${name})
    get_property(groups GLOBAL PROPERTY CLIENT_TEST_GROUPS)
    if(NOT group IN_LIST groups)
      set_property(GLOBAL APPEND PROPERTY CLIENT_TEST_GROUPS ${group})
    endif()
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  client_test_program(${name} "${CMAKE_CURRENT_SOURCE_DIR}")
  client_unity(${name} ${CLIENT_UNITY_TEST_BATCH})
endfunction()

# After every folder is added: one program per group, from its folders' object libraries. Its
# cases run in the group's build folder, where a case that writes a relative path leaves it.
function(client_add_test_groups)
  get_property(groups GLOBAL PROPERTY CLIENT_TEST_GROUPS)
  foreach(group IN LISTS groups)
    get_property(parts GLOBAL PROPERTY CLIENT_TEST_GROUP_${group})
    # Linking an object library links its objects.
    add_executable(${group})
    target_link_libraries(${group} PRIVATE ${parts} GTest::gtest_main)
    set(dir "${CMAKE_BINARY_DIR}/tests/${group}")
    file(MAKE_DIRECTORY "${dir}")
    client_test_program(${group} "${dir}")
  endforeach()
endfunction()

# client_add_bench(<name> SOURCES ... DEPS ...)
function(client_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  client_target_options(${name})
  client_unity(${name})
  # Forty programs, most carrying the whole game: with its debug info each was a third of a
  # gigabyte. Profiles still name functions from the symbol table.
  target_link_options(${name} PRIVATE -Wl,--strip-debug)
  # A smoke run in the suite: every case once, briefly; it must finish without an error, not
  # meet a figure (the library's exit status ignores a case skipped with an error).
  # Under a virtual display when there is one, so the cases that open a window run too.
  find_program(CLIENT_XVFB_RUN xvfb-run)
  if(CLIENT_XVFB_RUN)
    add_test(NAME ${name}.smoke COMMAND ${CLIENT_XVFB_RUN} -a $<TARGET_FILE:${name}> --benchmark_min_time=0.001)
  else()
    add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.001)
  endif()
  set_tests_properties(${name}.smoke PROPERTIES
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED"
    TIMEOUT 600
    LABELS bench)
endfunction()

# client_add_fuzzer(<name> SOURCES ... DEPS ... [SEEDS <dir or file>...] [DICT <file>] [MAX_RUNS <n>])
# MAX_RUNS caps the bounded CI run of a slow program (one that writes files per input).
# One libFuzzer program per reader. SEEDS are paths below the source tree (folders are read
# recursively by the fuzzer); the run list in the build folder tells scripts/fuzz what to run.
function(client_add_fuzzer name)
  cmake_parse_arguments(ARG "" "DICT;MAX_RUNS" "SOURCES;DEPS;SEEDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  client_target_options(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(seeds "")
  foreach(seed IN LISTS ARG_SEEDS)
    list(APPEND seeds "${PROJECT_SOURCE_DIR}/${seed}")
  endforeach()
  set(dict "")
  if(ARG_DICT)
    set(dict "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DICT}")
  endif()
  list(JOIN seeds " " seed_text)
  set_property(GLOBAL APPEND PROPERTY CLIENT_FUZZERS "${name}|$<TARGET_FILE:${name}>|${dict}|${seed_text}|${ARG_MAX_RUNS}")
  add_dependencies(fuzzers ${name})
endfunction()
