# Bakes each folder of data/art into an atlas under assets/art, again only when one of its sheets has changed.

pkg_check_modules(bake_libraries REQUIRED IMPORTED_TARGET librsvg-2.0)

file(GLOB baker_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
list(FILTER baker_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baker STATIC ${baker_sources})
target_include_directories(baker PUBLIC tools)
target_link_libraries(baker PUBLIC fmt::fmt PkgConfig::bake_libraries)
# It goes through millions of pixels in every kind of build.
target_compile_options(baker PRIVATE -O2)

add_executable(quenvale-bake tools/bake/main.cpp)
target_link_libraries(quenvale-bake PRIVATE baker)

set(palette ${PROJECT_SOURCE_DIR}/data/art/palette.css)
file(GLOB all_sheets CONFIGURE_DEPENDS data/art/*/*.svg)
list(TRANSFORM all_sheets REPLACE "^.*/([^/]+)/[^/]+$" "\\1" OUTPUT_VARIABLE art_folders)
list(REMOVE_DUPLICATES art_folders)

set(atlases)
foreach(folder ${art_folders})
    file(GLOB sheets data/art/${folder}/*.svg)
    file(GLOB included data/art/${folder}/*.xml)
    # librsvg keeps its caches until the process ends, which a sanitized build would report as leaks.
    add_custom_command(OUTPUT ${ASSETS_DIR}/art/${folder}.tsv
        COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:quenvale-bake> atlas ${palette} ${ASSETS_DIR}/art ${sheets}
        DEPENDS quenvale-bake ${palette} ${sheets} ${included}
        COMMENT "Baking art/${folder}"
        VERBATIM)
    list(APPEND atlases ${ASSETS_DIR}/art/${folder}.tsv)
endforeach()
add_custom_target(art ALL DEPENDS ${atlases})
