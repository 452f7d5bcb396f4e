# Warnings, sanitizers and build speed for the project's own targets. Call
# pcp_target_defaults(<target> [WIDGETS] [GTEST] [NO_PCH]) on every target we
# build (NO_PCH for a target of one source file: its header would cost more
# than it saves).

option(PCP_PCH "Precompile the standard library, Qt and GoogleTest headers per target" ON)
option(PCP_UNITY "Compile each static layer in batches (unity build)" ON)
set(PCP_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

if(PCP_SANITIZE)
  set(PCP_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${PCP_SANITIZER_FLAGS})
  add_link_options(${PCP_SANITIZER_FLAGS})
endif()
if(PCP_FUZZ)
  # Coverage for libFuzzer in every library a harness links.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# What nearly every file includes; precompiled once per target. Widgets and
# GoogleTest only for the targets that link them (a precompiled header must be
# built with the target's own flags and include paths).
set(PCP_PCH_BASE
  <algorithm> <functional> <map> <memory> <optional> <set> <stdexcept> <string>
  <utility> <vector>
  <QDate> <QDateTime> <QHash> <QList> <QMap> <QObject> <QSqlDatabase>
  <QSqlError> <QSqlQuery> <QSqlRecord> <QString> <QStringList> <QVariant>)
set(PCP_PCH_WIDGETS <QtWidgets/QtWidgets>)
set(PCP_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

function(pcp_target_defaults target)
  cmake_parse_arguments(ARG "WIDGETS;GTEST;NO_PCH" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_UP_TO=0x060000)
  if(PCP_PCH AND NOT ARG_NO_PCH)
    set(headers ${PCP_PCH_BASE})
    if(ARG_WIDGETS)
      list(APPEND headers ${PCP_PCH_WIDGETS})
    endif()
    if(ARG_GTEST)
      list(APPEND headers ${PCP_PCH_GTEST})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# Unity batches for a target whose files keep their file-local names apart
# (anonymous namespaces do not separate files inside one batch).
function(pcp_unity target)
  if(PCP_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PCP_UNITY_BATCH})
  endif()
endfunction()

# Registers a GoogleTest executable with CTest as one entry: one process runs
# all its cases (a process per case spent most of its time starting up). One
# case stays one command away: `<executable> --gtest_filter='Suite.Case'`.
# Tests that touch widgets run on the offscreen platform whatever the
# developer's shell says.
function(pcp_add_test_executable target)
  add_executable(${target} ${ARGN})
  # No unity batches here: test files keep many small helpers of the same
  # names (day(), fixtures) in anonymous namespaces, and the precompiled
  # GoogleTest and Qt headers already take most of their compile time.
  pcp_target_defaults(${target} WIDGETS GTEST)
  target_link_libraries(${target} PRIVATE pcp_test_support GTest::gtest GTest::gmock)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:detect_odr_violation=0;UBSAN_OPTIONS=print_stacktrace=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()
