# The paths of one kind ("file" or "folder") that an earlier install's manifest lists; none when
# there is no manifest.
function(reef_manifest_entries manifest kind out)
  set(paths "")
  if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" lines REGEX "^${kind} ")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^${kind} " "" path "${line}")
      list(APPEND paths "${path}")
    endforeach()
  endif()
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()
