# Fails when a source file includes a header of a folder it must not depend on.
# The program's folders form one order, each including only itself and the
# folders after it; the components include only themselves and platform/
# (the calculation also the formula runner that the program shares).
# Run by ctest: cmake -DSOURCE_DIR=<top of the repository> -P IncludeOrder.cmake
set(program_order screens exchange entry printing app core formulas platform)

set(faults)
list(LENGTH program_order count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  list(GET program_order ${index} folder)
  list(SUBLIST program_order ${index} -1 allowed)
  set(allowed_${folder} ${allowed})
endforeach()
set(allowed_validation validation platform)
set(allowed_calculation calculation formulas platform)

foreach(folder ${program_order} validation calculation)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z_]+)/.*" "\\1" target "${line}")
      list(FIND allowed_${folder} ${target} found)
      if(found EQUAL -1)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        list(APPEND faults "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the order ${program_order}:\n  ${text}")
endif()
