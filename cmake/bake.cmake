# The programs find content beside themselves: the authored folders as links, and what is baked
# from them. `assets` is the target that bakes everything.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/content ${PROJECT_BINARY_DIR}/test-content SYMBOLIC)
add_custom_target(assets)

# stagor_bake(TOOL bake_models FOLDER models FROM .model TO .glb [DEPFILE])
#
# Runs `TOOL recipe output` for each recipe below content/FOLDER, into build/baked/FOLDER (and likewise
# from tests/content into build/test-baked). With DEPFILE the tool also writes `output.d`, a make rule
# that names the other files it read.
function(stagor_bake)
  cmake_parse_arguments(ARG "DEPFILE" "TOOL;FOLDER;FROM;TO" "" ${ARGN})
  set(sources content tests/content)
  set(destinations baked test-baked)
  set(outputs)
  foreach(source destination IN ZIP_LISTS sources destinations)
    set(root ${PROJECT_SOURCE_DIR}/${source})
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${ARG_FOLDER}/*${ARG_FROM})
    foreach(recipe ${recipes})
      string(REGEX REPLACE "\\${ARG_FROM}$" ${ARG_TO} baked ${recipe})
      set(output ${PROJECT_BINARY_DIR}/${destination}/${baked})
      cmake_path(GET output PARENT_PATH folder)
      file(MAKE_DIRECTORY ${folder})
      set(depfile)
      if(ARG_DEPFILE)
        set(depfile DEPFILE ${output}.d)
      endif()
      add_custom_command(OUTPUT ${output} COMMAND ${ARG_TOOL} ${root}/${recipe} ${output}
                         DEPENDS ${ARG_TOOL} ${root}/${recipe} ${depfile} COMMENT "Baking ${baked}" VERBATIM)
      list(APPEND outputs ${output})
    endforeach()
  endforeach()
  string(MAKE_C_IDENTIFIER "baked_${ARG_FOLDER}${ARG_FROM}" target)
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(assets ${target})
endfunction()
