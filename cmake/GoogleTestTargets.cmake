# GTest::gtest and GTest::gtest_main: the installed GoogleTest, or, where none is built for the
# target (Debian has none for Windows), one built here from Debian's GoogleTest sources.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(RESULTOR_GOOGLETEST_SOURCE_DIR /usr/src/googletest
      CACHE PATH "GoogleTest sources, built when no GoogleTest is installed for the target")
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${RESULTOR_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
endif()
include(GoogleTest)
