# A program finds its data in assets/ beside itself: links to the text files of data/, and the baked art and sound.

set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_DIR})
foreach(entry tables texts settings.toml)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/${entry} ${ASSETS_DIR}/${entry} SYMBOLIC)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sound.cmake)
