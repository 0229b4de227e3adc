# Every test is named after its folder (`ctest -R '^engine\.'`, or `ctest -R engine`) and carries
# labels of its kind: unit, corpus, gui, wine, slow (`ctest -L unit`). Under the Windows
# cross build every test runs under Wine, so each carries wine too.

# The labels of a test of the given kinds in this build, as a list.
function(resultor_test_labels out)
  set(labels ${ARGN})
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(APPEND labels wine)
  endif()
  list(REMOVE_DUPLICATES labels)
  set(${out} ${labels} PARENT_SCOPE)
endfunction()

# The GoogleTest program `target`'s tests as FOLDER.Suite.Test with the labels given:
# resultor_gtests(target FOLDER folder LABELS kind... [DISCOVERY_TIMEOUT seconds])
function(resultor_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;DISCOVERY_TIMEOUT" "LABELS")
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 30)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${arg_FOLDER}." NO_PRETTY_VALUES
                       DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT} TEST_LIST ${target}_TESTS)
  # The discovery's PROPERTIES would split a list of labels into words, so they are given
  # afterwards, by a file that CTest reads after the discovered list.
  resultor_test_labels(labels ${arg_LABELS})
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${labels_file} "if(${target}_TESTS)\n"
                            "  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${labels}\")\n"
                            "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()

# Gives the tests named before LABELS the labels after it: resultor_label_tests(name... LABELS kind...)
function(resultor_label_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "LABELS")
  resultor_test_labels(labels ${arg_LABELS})
  set_tests_properties(${arg_UNPARSED_ARGUMENTS} PROPERTIES LABELS "${labels}")
endfunction()
