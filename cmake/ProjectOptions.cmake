# Warnings and sanitizers for the project's own targets. Call
# pcp_target_defaults(<target>) on every target we build.

if(PCP_SANITIZE)
  set(PCP_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${PCP_SANITIZER_FLAGS})
  add_link_options(${PCP_SANITIZER_FLAGS})
endif()

function(pcp_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_UP_TO=0x060000)
endfunction()

# Registers a GoogleTest executable with CTest. Tests that touch widgets run on
# the offscreen platform whatever the developer's shell says.
function(pcp_add_test_executable target)
  add_executable(${target} ${ARGN})
  pcp_target_defaults(${target})
  target_link_libraries(${target} PRIVATE pcp_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:detect_odr_violation=0;UBSAN_OPTIONS=print_stacktrace=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()
