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
  if(EXISTS "${CMAKE_INSTALL_PREFIX}/${REEF_MANIFEST}")
    file(STRINGS "${CMAKE_INSTALL_PREFIX}/${REEF_MANIFEST}" earlier REGEX "^folder ")
    foreach(line IN LISTS earlier)
      string(REGEX REPLACE "^folder " "" folder "${line}")
      list(APPEND REEF_FOLDERS_MADE "${folder}")
    endforeach()
  endif()
endif()
