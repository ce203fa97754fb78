# Lists the sources below the given folders, relative to the project.
function(stagor_sources result)
  set(all)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${result} ${all} PARENT_SCOPE)
endfunction()

# Writes RegisterAll(), which calls each folder's registration list:
# kits/state_graph/register.cpp defines RegisterKitsStateGraph().
function(stagor_registry result)
  set(lists ${ARGN})
  list(FILTER lists INCLUDE REGEX "/register.cpp$")
  foreach(file ${lists})
    string(REPLACE "/register.cpp" "" folder ${file})
    string(REGEX MATCHALL "[a-z0-9]+" words ${folder})
    set(name Register)
    foreach(word ${words})
      string(SUBSTRING ${word} 0 1 first)
      string(SUBSTRING ${word} 1 -1 rest)
      string(TOUPPER ${first} first)
      string(APPEND name ${first}${rest})
    endforeach()
    string(APPEND declarations "void ${name}();\n")
    string(APPEND calls "  ${name}();\n")
  endforeach()
  file(CONFIGURE OUTPUT register_all.cpp
       CONTENT "#include \"engine/core/type.h\"\nnamespace stagor {\n${declarations}void RegisterAll() {\n${calls}  Types::CheckBases();\n}\n}\n")
  set(${result} ${PROJECT_BINARY_DIR}/register_all.cpp PARENT_SCOPE)
endfunction()

# Game code is glue around the engine: light optimisation builds it much sooner at no visible cost.
function(stagor_build_quickly)
  list(FILTER ARGN INCLUDE REGEX "^(game|app)/|/register.cpp$")
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -Og)
endfunction()
