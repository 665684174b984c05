# Holds every include of the layered folders to their libraries' links: a
# file may include the headers of its own folder and of the folders whose
# libraries its library links (and what those pass on), never one above.
# Run by the build (cmake -P) with LAYERS, the table the configure step
# wrote, SOURCE_DIR and STAMP.
include(${LAYERS})

# Whether header starts with one of the prefixes.
function(starts_with_any header prefixes out)
  set(found FALSE)
  foreach(prefix ${prefixes})
    string(FIND "${header}" "${prefix}" at)
    if(at EQUAL 0)
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every folder's include prefix ("kit/base/"), from its path.
set(known_prefixes "")
foreach(index RANGE ${LAYER_COUNT_LAST})
  list(APPEND known_prefixes ${LAYER_PREFIXES_${index}})
endforeach()

set(faults "")
foreach(index RANGE ${LAYER_COUNT_LAST})
  set(allowed ${LAYER_ALLOWED_${index}})
  file(GLOB files ${SOURCE_DIR}/${LAYER_FOLDER_${index}}/*.h ${SOURCE_DIR}/${LAYER_FOLDER_${index}}/*.cpp
       ${LAYER_EXTRA_FILES_${index}})
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      starts_with_any("${header}" "${known_prefixes}" layered)
      if(NOT layered)
        continue()
      endif()
      starts_with_any("${header}" "${allowed}" ok)
      if(NOT ok)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        string(APPEND faults "  ${shown} includes \"${header}\", which ${LAYER_TARGET_${index}} does not link\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run against the layers (docs/architecture.md):\n${faults}")
endif()
file(TOUCH ${STAMP})
