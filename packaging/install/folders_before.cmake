# Runs first in `cmake --install`: notes which of the folders the install writes into are not there
# yet, so that the manifest can name the folders this install made. Expects REEF_INSTALL_FOLDERS
# (folders relative to the prefix) and REEF_MANIFEST (the manifest, relative to the prefix).
set(REEF_FOLDERS_MADE "")
if("$ENV{DESTDIR}" STREQUAL "")
  foreach(folder IN LISTS REEF_INSTALL_FOLDERS)
    if(NOT IS_DIRECTORY "${CMAKE_INSTALL_PREFIX}/${folder}")
      list(APPEND REEF_FOLDERS_MADE "${folder}")
    endif()
  endforeach()
  # Installing again over an earlier install keeps the folders that one made as made.
  include("${CMAKE_CURRENT_LIST_DIR}/manifest_entries.cmake")
  reef_manifest_entries("${CMAKE_INSTALL_PREFIX}/${REEF_MANIFEST}" folder earlier)
  list(APPEND REEF_FOLDERS_MADE ${earlier})
endif()
