# Runs last in `cmake --install`: writes what this install put under its prefix, relative to it, to
# a manifest inside the installed tree, so that scripts/uninstall.sh PREFIX removes exactly that
# whatever ran in the build folder since (cpack rewrites the build folder's install_manifest.txt).
# A staged install (DESTDIR) is a package's, which its package manager removes: it gets none.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(manifest "${prefix}/${REEF_MANIFEST}")
# Installing again over an earlier install keeps what that one put there too.
include("${CMAKE_CURRENT_LIST_DIR}/manifest_entries.cmake")
reef_manifest_entries("${manifest}" file files)
list(APPEND files "${REEF_MANIFEST}")
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  file(RELATIVE_PATH file "${prefix}" "${installed}")
  list(APPEND files "${file}")
endforeach()
list(REMOVE_DUPLICATES files)
list(SORT files)
# The folders made, deepest first, so that each is empty by the time it is removed.
list(REMOVE_DUPLICATES REEF_FOLDERS_MADE)
list(SORT REEF_FOLDERS_MADE)
list(REVERSE REEF_FOLDERS_MADE)
set(text "# Reef Run: what one `cmake --install` put under this prefix; scripts/uninstall.sh removes it.\n")
foreach(file IN LISTS files)
  string(APPEND text "file ${file}\n")
endforeach()
foreach(folder IN LISTS REEF_FOLDERS_MADE)
  string(APPEND text "folder ${folder}\n")
endforeach()
message(STATUS "Installing: ${manifest}")
file(WRITE "${manifest}" "${text}")
