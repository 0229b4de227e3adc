# The resources of the Windows programs: each program's own script (the icon, its dialogs)
# includes packaging/windows/ProgramInfo.rc, which embeds the application manifest and the
# version resource, numbered from the project's version.
enable_language(RC)
set(RESULTOR_MANIFEST_DIR ${PROJECT_BINARY_DIR}/packaging/windows)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/resultor.manifest.in
               ${RESULTOR_MANIFEST_DIR}/resultor.manifest @ONLY)

# An object library NAME of the resource script SCRIPT, to link into a program and its tests.
function(resultor_add_windows_resources name script)
  add_library(${name} OBJECT ${script})
  target_compile_definitions(${name} PRIVATE
    RESULTOR_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} RESULTOR_VERSION_MINOR=${PROJECT_VERSION_MINOR})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${RESULTOR_MANIFEST_DIR})
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
    "${PROJECT_SOURCE_DIR}/app/icons/resultor.ico;${PROJECT_SOURCE_DIR}/packaging/windows/ProgramInfo.rc;${RESULTOR_MANIFEST_DIR}/resultor.manifest")
endfunction()
