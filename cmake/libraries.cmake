# The system's libraries; scripts/packages.txt names their Debian packages.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz fontconfig libcurl libcrypto zlib libzip tomlplusplus)
pkg_check_modules(server_libraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto)
