# resultor_nlohmann_json: nlohmann's JSON library, header-only. Debian packages it for the build
# machine only; in a cross build its headers are seen through a folder that holds nothing else,
# so that the build machine's C library headers beside them stay out of the target's path.
add_library(resultor_nlohmann_json INTERFACE)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(resultor_nlohmann_json INTERFACE nlohmann_json::nlohmann_json)
  return()
endif()
find_path(RESULTOR_NLOHMANN_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(nlohmann_only ${CMAKE_BINARY_DIR}/nlohmann-headers)
file(MAKE_DIRECTORY ${nlohmann_only})
file(CREATE_LINK ${RESULTOR_NLOHMANN_INCLUDE_DIR}/nlohmann ${nlohmann_only}/nlohmann SYMBOLIC)
target_include_directories(resultor_nlohmann_json SYSTEM INTERFACE ${nlohmann_only})
