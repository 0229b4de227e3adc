# The Windows packages, made by CPack from the install rules: `cpack` in the Windows build folder
# makes resultor-VERSION-win64.zip and the installer resultor-VERSION-win64.exe (NSIS).
resultor_windows_text(packaging/windows/README.txt README.txt readme)
resultor_windows_text(LICENSE LICENSE.txt licence)
install(FILES ${readme} ${licence} DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Resultor)
set(CPACK_PACKAGE_VENDOR "The Resultor authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(CPACK_PACKAGE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_FILE_NAME resultor-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Resultor)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Resultor)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the games and results that sports reports tell of")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME Resultor)
set(CPACK_NSIS_DISPLAY_NAME Resultor)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/resultor.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/resultor.ico)
set(CPACK_RESULTOR_COPYRIGHT "Copyright (c) 2026 The Resultor authors")
# CPack's own installer script installs for all users and asks for administrator rights; this
# one installs for the user who runs it (packaging/windows/NSIS.template.in).
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
include(CPack)

# The report that the installed resultor-report.exe must give: the Linux program's when the
# release build made one (tools/test.sh does), else the one of this build.
set(RESULTOR_REFERENCE_REPORT "" CACHE FILEPATH
    "A resultor-report built for this machine, whose report the installed one must equal")
if(BUILD_TESTING AND MINGW_WINE)
  if(RESULTOR_REFERENCE_REPORT)
    set(reference ${RESULTOR_REFERENCE_REPORT})
  else()
    set(reference ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:resultor-report>)
  endif()
  # The installer's pages need a display.
  add_test(NAME windows.packages
           COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-desktop.sh ${CMAKE_BINARY_DIR}/wine-prefix
                   ${MINGW_WINE}
                   ${PROJECT_SOURCE_DIR}/packaging/windows/check-packages.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_BINARY_DIR}/wine-prefix ${MINGW_WINE}
                   ${PROJECT_SOURCE_DIR}/data/sample.txt ${reference})
  set_tests_properties(windows.packages PROPERTIES RESOURCE_LOCK wine_desktop TIMEOUT 300)
  resultor_label_tests(windows.packages LABELS gui slow)
endif()
