# Warnings, sanitizers and build speed for the project's own targets. Call
# pcp_target_defaults(<target> [WIDGETS] [GTEST] [NO_PCH]) on every target we
# build (NO_PCH for a target of one source file: its header would cost more
# than it saves).

option(PCP_PCH "Precompile the standard library, Qt and GoogleTest headers per target" ON)
option(PCP_UNITY "Compile each static layer in batches (unity build)" ON)
set(PCP_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# lld links the test executables (the module's every layer, Qt, the
# sanitizers and their debug information) several times faster than ld.bfd.
option(PCP_LLD "Link with lld when the toolchain has it" ON)
if(PCP_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" PCP_HAVE_LLD)
  if(PCP_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The sanitizer build is the test command's: line tables (-g1) are what its
# reports and stack traces read, and they cost some 15% less compile time
# than full debug information. -DPCP_FULL_DEBUG_INFO=ON for a debugger's
# view of local variables.
option(PCP_FULL_DEBUG_INFO "Full debug information in the sanitizer build" OFF)
if(PCP_SANITIZE AND NOT PCP_FULL_DEBUG_INFO)
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_C_FLAGS_DEBUG "${CMAKE_C_FLAGS_DEBUG}")
endif()

if(PCP_SANITIZE)
  set(PCP_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${PCP_SANITIZER_FLAGS})
  add_link_options(${PCP_SANITIZER_FLAGS})
endif()
if(PCP_FUZZ)
  # Coverage for libFuzzer in every library a harness links.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# What nearly every file includes, precompiled (below). Widgets and
# GoogleTest only for the targets that link them (a precompiled header must be
# built with the target's own flags and include paths).
set(PCP_PCH_BASE
  <algorithm> <functional> <map> <memory> <optional> <set> <stdexcept> <string>
  <utility> <vector>
  <QDate> <QDateTime> <QHash> <QList> <QMap> <QObject> <QSqlDatabase>
  <QSqlError> <QSqlQuery> <QSqlRecord> <QString> <QStringList> <QVariant>)
set(PCP_PCH_WIDGETS <QtWidgets/QtWidgets>)
set(PCP_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

# Precompiled headers are built once per kind of target and reused by every
# target of that kind (REUSE_FROM): with the sanitizers and debug information
# one such header costs some twenty seconds of CPU and 370 MB to build, and
# there are twenty-odd targets. A header is only valid with the position-
# independence flags it was built with, hence one for the static layers
# (-fPIC) and one for the test executables (-fPIE); the owners are empty
# targets built with the flags of their kind.
function(pcp_pch_owner owner kind)
  if(TARGET ${owner})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${owner}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Only builds the precompiled header its kind of target reuses.\nint main() { return 0; }\n")
  endif()
  if(kind STREQUAL "EXECUTABLE")
    add_executable(${owner} EXCLUDE_FROM_ALL ${source})
  else()
    add_library(${owner} STATIC EXCLUDE_FROM_ALL ${source})
  endif()
  set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_compile_options(${owner} PRIVATE -Wall -Wextra)
  target_compile_definitions(${owner} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_UP_TO=0x060000)
  target_link_libraries(${owner} PRIVATE Qt6::Widgets Qt6::Sql Qt6::Network Qt6::PrintSupport ${ARGN})
endfunction()

# A header built with one set of Qt module macros is refused by a target
# with another ("not used because QT_GUI_LIB not defined"): every target
# that reuses one says it links every Qt module the owners link. The macros
# only tell Qt's test headers what they may use.
set(PCP_PCH_QT_DEFINITIONS QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB QT_SQL_LIB QT_NETWORK_LIB QT_PRINTSUPPORT_LIB)

function(pcp_target_defaults target)
  cmake_parse_arguments(ARG "WIDGETS;GTEST;NO_PCH" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_UP_TO=0x060000)
  if(PCP_PCH AND NOT ARG_NO_PCH)
    get_target_property(type ${target} TYPE)
    set(headers ${PCP_PCH_BASE})
    if(ARG_WIDGETS)
      list(APPEND headers ${PCP_PCH_WIDGETS})
    endif()
    if(ARG_GTEST)
      list(APPEND headers ${PCP_PCH_GTEST})
    endif()
    if(type STREQUAL "EXECUTABLE" AND ARG_GTEST)
      pcp_pch_owner(pcp_pch_tests EXECUTABLE GTest::gtest GTest::gmock)
      set(owner pcp_pch_tests)
    elseif(type STREQUAL "STATIC_LIBRARY" AND NOT ARG_GTEST)
      pcp_pch_owner(pcp_pch_layers STATIC_LIBRARY)
      set(owner pcp_pch_layers)
      # Every layer gets the Widgets header, whether it uses it or not: one
      # header read by a layer that needs less costs far less than building
      # a second one.
      set(headers ${PCP_PCH_BASE} ${PCP_PCH_WIDGETS})
    else()
      set(owner "")
    endif()
    if(owner)
      get_target_property(owned ${owner} PRECOMPILE_HEADERS)
      if(NOT owned)
        target_precompile_headers(${owner} PRIVATE ${headers})
      endif()
      target_precompile_headers(${target} REUSE_FROM ${owner})
      target_compile_definitions(${target} PRIVATE ${PCP_PCH_QT_DEFINITIONS})
    else()
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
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
