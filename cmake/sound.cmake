# Renders each score of data/audio into assets/audio, again only when it has changed.

find_file(SOUNDFONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)
set(bake_sound ${PROJECT_SOURCE_DIR}/tools/bake/bake_sound.sh)

file(GLOB scores CONFIGURE_DEPENDS data/audio/*.abc)
set(sounds)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    set(sound ${ASSETS_DIR}/audio/${name}.wav)
    add_custom_command(OUTPUT ${sound}
        COMMAND ${bake_sound} ${SOUNDFONT} ${score} ${sound}
        DEPENDS ${bake_sound} ${SOUNDFONT} ${score}
        COMMENT "Baking audio/${name}"
        VERBATIM)
    list(APPEND sounds ${sound})
endforeach()
add_custom_target(sound ALL DEPENDS ${sounds})

if(QUENVALE_TESTS)
    add_test(NAME Sound.LevelsVoicesAndSeams
        COMMAND ${PROJECT_SOURCE_DIR}/tests/bake/sound_test.sh ${ASSETS_DIR}/audio ${PROJECT_SOURCE_DIR}/data/audio)
endif()
