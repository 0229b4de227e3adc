# resultor_boost_regex: Boost.Regex 1.81 or later as a header-only library. Standalone it needs
# no other part of Boost and no built library, so every system compiles the same matcher from
# the same headers.
add_library(resultor_boost_regex INTERFACE)
target_compile_definitions(resultor_boost_regex INTERFACE BOOST_REGEX_STANDALONE)

if(NOT CMAKE_CROSSCOMPILING)
  find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS headers)
  target_link_libraries(resultor_boost_regex INTERFACE Boost::headers)
  return()
endif()

# Debian packages no Boost for other systems, but header-only Boost.Regex serves any target.
# Its headers are seen through a folder that holds nothing else, so that the build machine's
# C library headers beside them stay out of the target's include path.
find_path(RESULTOR_BOOST_INCLUDE_DIR boost/regex.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
file(STRINGS ${RESULTOR_BOOST_INCLUDE_DIR}/boost/version.hpp boost_version_line
     REGEX "^#define BOOST_VERSION [0-9]+")
string(REGEX REPLACE ".* " "" boost_version "${boost_version_line}")
if(boost_version LESS 108100)
  message(FATAL_ERROR "Boost 1.81 or later needed, found ${boost_version} in "
                      "${RESULTOR_BOOST_INCLUDE_DIR}")
endif()
set(boost_only ${CMAKE_BINARY_DIR}/boost-headers)
file(MAKE_DIRECTORY ${boost_only})
file(CREATE_LINK ${RESULTOR_BOOST_INCLUDE_DIR}/boost ${boost_only}/boost SYMBOLIC)
target_include_directories(resultor_boost_regex SYSTEM INTERFACE ${boost_only})
