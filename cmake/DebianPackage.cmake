# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a build folder.
set(RESULTOR_PACKAGE_MAINTAINER
    "Resultor maintainers <maintainers@users.noreply.c-seed-cf134dff.example>"
    CACHE STRING "Maintainer field of the Debian package and its changelog")

# Debian wants the copyright notice and a compressed changelog in the package's own doc folder.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/resultor)
configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
resultor_install_compressed(${PROJECT_BINARY_DIR}/packaging/changelog ${doc_dir})
install(FILES packaging/copyright DESTINATION ${doc_dir})

# An edited stop-word list survives upgrades: dpkg asks before it replaces a changed conffile.
file(WRITE ${PROJECT_BINARY_DIR}/packaging/conffiles "/etc/resultor/stopwords.dat\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/conffiles)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME resultor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RESULTOR_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the games and results that sports reports tell of")
set(CPACK_PACKAGE_DESCRIPTION
    "Resultor reads plain-text sports reports and lists every game they tell of: the
clause with the score, the two teams, the score and the winner (or a draw).
It picks the teams out of the capitalised words near the score, leaving out
the words of a stop-word list that it delivers and that can be edited.

The package holds the desktop program resultor, a dialog in which a report
is chosen and analysed, and the command resultor-report, which analyses any
number of documents and writes the results as text, JSON lines or CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RESULTOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds: the toolkit's platform plugins, which its GUI library only
# recommends, and without which the dialog cannot reach any display.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
