set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# -Wrestrict misfires on std::string concatenation in GCC 12. Designated initialisers may leave
# fields at their defaults.
add_compile_options(-O2 -g1 -Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -fmax-errors=8)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

if(STAGOR_SANITIZE)
  add_compile_options(-O1 -fsanitize=${STAGOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${STAGOR_SANITIZE})
  add_compile_definitions(STAGOR_SANITIZED)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Gives a target the precompiled header. Only library headers are in it, so it never goes stale.
function(stagor_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <bit> <cmath> <coroutine> <cstring> <functional>
    <map> <memory> <optional> <span> <stdexcept> <string> <typeinfo> <unordered_map> <vector> <fmt/core.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
