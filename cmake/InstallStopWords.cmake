# Run when installing, the only time the prefix is known: installs the stop-word list, which users
# edit, as a setting (etc/resultor under the prefix; /etc/resultor for /usr, where the package
# manager keeps an edited list through upgrades) and links it into the program folder, where the
# programs look for it. Set before: resultor_stop_words (the file), resultor_program_dir.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(config_dir /etc/resultor)
else()
  set(config_dir ${CMAKE_INSTALL_PREFIX}/etc/resultor)
endif()
# file(INSTALL) adds DESTDIR itself, file(CREATE_LINK) does not.
file(INSTALL ${resultor_stop_words} DESTINATION ${config_dir})
set(link $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${resultor_program_dir}/stopwords.dat)
if(config_dir STREQUAL "/etc/resultor")
  # Debian's rule for a link from one top-level folder into another.
  set(link_target ${config_dir}/stopwords.dat)
else()
  # Relative, so that a copied tree finds its own list.
  file(RELATIVE_PATH link_target ${CMAKE_INSTALL_PREFIX}/${resultor_program_dir}
       ${config_dir}/stopwords.dat)
endif()
message(STATUS "Installing: ${link} -> ${link_target}")
file(MAKE_DIRECTORY $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${resultor_program_dir})
file(CREATE_LINK ${link_target} ${link} SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${link})
