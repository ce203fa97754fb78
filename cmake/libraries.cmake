find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Runtime REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 egl bullet openal sndfile freetype2 theoradec ogg libcurl stb)

add_library(stagor_libraries INTERFACE)
target_link_libraries(stagor_libraries INTERFACE PkgConfig::Runtime tinygltf Recast Detour DetourCrowd)
