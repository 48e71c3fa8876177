# A test program for each tier, the journeys and the benchmarks. CTest runs every test in a process of its own, and
# the game tests once more all in one.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# The long form of the robustness tests plays for longer than the others may take; scripts/robustness raises this.
set(QUENVALE_ROBUSTNESS_TIMEOUT 300 CACHE STRING "Seconds that each robustness test may take")

function(add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "TIMEOUT" "")
    if(NOT test_TIMEOUT)
        set(test_TIMEOUT 300)
    endif()
    add_program(${name} ${test_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PRIVATE tests)
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
    # Test bodies gain nothing from the optimiser and are slow to go through it.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${test_TIMEOUT})
endfunction()

add_tests(platform_tests FOLDERS tests/platform USES platform PkgConfig::server_libraries)
add_tests(standins_tests FOLDERS tests/standins USES standins PkgConfig::server_libraries)
add_tests(core_tests FOLDERS tests/foundation tests/save tests/serverlink tests/progression
    USES core standins PkgConfig::server_libraries)
add_tests(game_tests FOLDERS tests/play tests/screens tests/online tests/ads tests/scene USES playtest)
# And all of them in one process, one game after another: a game that is torn down leaves nothing to the next.
add_test(NAME GameTests.AllInOneProcess COMMAND game_tests)
set_tests_properties(GameTests.AllInOneProcess PROPERTIES LABELS one-process TIMEOUT 900)
add_tests(bake_tests FOLDERS tests/bake USES baker)

# The game broken on purpose: at random, killed, on damaged files, a full disk, jumping clocks and hostile servers.
# QUENVALE_LONG_FORM=1 makes it the long form, which scripts/robustness runs.
add_tests(robustness_tests FOLDERS tests/robustness USES playtest PkgConfig::server_libraries
    TIMEOUT ${QUENVALE_ROBUSTNESS_TIMEOUT})
target_compile_definitions(robustness_tests PRIVATE QUENVALE_JOURNEYS="${PROJECT_SOURCE_DIR}/tests/journeys")

add_test(NAME Floors.TheTableIsWhatItsGeneratorWrites WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMAND sh -c "LC_ALL=C awk -f tools/floors/floors.awk | cmp - data/tables/floors.tsv")

add_test(NAME Tiers.IncludesPointDown COMMAND ${PROJECT_SOURCE_DIR}/tests/tiers/includes_point_down.sh ${PROJECT_SOURCE_DIR})

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.play)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME Journey.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/run $<TARGET_FILE:quenvale-playtest> ${journey})
    set_tests_properties(Journey.${name} PROPERTIES TIMEOUT 600)
endforeach()
add_test(NAME Journey.readme_screenshots
    COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/run $<TARGET_FILE:quenvale-playtest> ${PROJECT_SOURCE_DIR}/docs/screenshots/take.play)

# The real window, on a virtual display that keeps its picture in the working folder. RealWindow leaves its pictures
# in window/, and RealGame, which plays the whole game from the title to a first purchase and a clean quit, in
# real-game/.
add_program(window_tests FOLDERS tests/window USES platform GTest::gtest_main)
target_include_directories(window_tests PRIVATE tests)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/window ${PROJECT_BINARY_DIR}/real-game)
set(virtual_display xvfb-run --auto-servernum "--server-args=-screen 0 800x1200x24 -fbdir .")
add_test(NAME RealWindow WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/window
    COMMAND ${virtual_display} $<TARGET_FILE:window_tests> --gtest_filter=RealWindow.*)
# Its display's number is sought from elsewhere, so that the two can start at the same moment.
add_test(NAME RealGame WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/real-game
    COMMAND ${virtual_display} --server-num=140 $<TARGET_FILE:window_tests> --gtest_filter=RealGame.*)
# The display's drivers never free what they keep, which a sanitized build would report.
set_tests_properties(RealWindow RealGame PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
set_property(TEST RealGame APPEND PROPERTY ENVIRONMENT
    "QUENVALE=$<TARGET_FILE:quenvale>;QUENVALE_PLAYTEST=$<TARGET_FILE:quenvale-playtest>")

add_program(quenvale-bench FOLDERS bench USES playtest benchmark::benchmark_main)
