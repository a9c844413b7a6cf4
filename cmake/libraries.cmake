find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(desktop REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig libcurl)
