# The programs look for "stopwords.dat" and their help page beside their own file, so programs
# and data are installed into one folder: lib/resultor on Linux, where bin holds only programs
# and gets relative links to them (an unpacked tree then works wherever it lies), and the
# installation folder itself on Windows, as Windows programs are laid out.
if(WIN32)
  set(RESULTOR_INSTALL_PROGRAMDIR .)
else()
  set(RESULTOR_INSTALL_PROGRAMDIR lib/resultor)
endif()

# resultor_install_program(TARGET): the program into the program folder, and its link in bin.
function(resultor_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${RESULTOR_INSTALL_PROGRAMDIR})
  if(WIN32)
    return()
  endif()
  set(name ${target}${CMAKE_EXECUTABLE_SUFFIX})
  file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${RESULTOR_INSTALL_PROGRAMDIR}/${name})
  set(link_dir ${PROJECT_BINARY_DIR}/install-links)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ${link_target} ${link_dir}/${name} SYMBOLIC)
  # A link given to install(FILES) is installed as the link itself.
  install(FILES ${link_dir}/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# resultor_windows_text(FILE NAME OUT): on Windows, where Notepad before Windows 10 shows a file
# of LF lines as one line, a copy of the text FILE with CR LF line ends, named NAME, in OUT;
# elsewhere FILE itself. The programs read either.
function(resultor_windows_text file name out)
  get_filename_component(source ${file} ABSOLUTE)
  if(NOT WIN32)
    set(${out} ${source} PARENT_SCOPE)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  set(copy ${PROJECT_BINARY_DIR}/crlf/${name})
  set(written "")
  if(EXISTS ${copy})
    file(READ ${copy} written)
  endif()
  if(NOT written STREQUAL text)
    file(WRITE ${copy} "${text}")
  endif()
  set(${out} ${copy} PARENT_SCOPE)
endfunction()

# resultor_install_data(FILE...): data that a program finds beside itself.
function(resultor_install_data)
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    resultor_windows_text(${file} ${name} installed)
    install(FILES ${installed} DESTINATION ${RESULTOR_INSTALL_PROGRAMDIR})
  endforeach()
endfunction()

# resultor_install_stop_words(FILE): the stop-word list. On Linux it is a setting that users edit,
# installed by cmake/InstallStopWords.cmake with a link to it in the program folder.
function(resultor_install_stop_words file)
  if(WIN32)
    resultor_install_data(${file})
    return()
  endif()
  get_filename_component(source ${file} ABSOLUTE)
  install(CODE "set(resultor_stop_words [[${source}]])
                set(resultor_program_dir [[${RESULTOR_INSTALL_PROGRAMDIR}]])")
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallStopWords.cmake)
endfunction()

# resultor_install_compressed(FILE DESTINATION): FILE compressed as Debian wants manual pages
# and changelogs (gzip -9n: no name or time stored, so that builds give the same bytes).
# Windows has no manual pages, so there it installs nothing.
function(resultor_install_compressed file destination)
  if(WIN32)
    return()
  endif()
  get_filename_component(source ${file} ABSOLUTE)
  get_filename_component(name ${file} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/compressed
                     COMMAND gzip -9n -c ${source} > ${compressed}
                     DEPENDS ${source} VERBATIM)
  string(MAKE_C_IDENTIFIER ${name} target_suffix)
  add_custom_target(resultor_compressed_${target_suffix} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
