# A fuzzer for each parser of outside data, and one for the values that a save file brings. With QUENVALE_FUZZ (the
# fuzz preset, clang 16) each is a libFuzzer program; otherwise each replays its committed corpus as a test, so that
# every input that once went wrong stays mended.

foreach(parser save_file save_values backup_text reply rich_text)
    set(name fuzz_${parser})
    if(QUENVALE_FUZZ)
        add_executable(${name} tests/fuzz/${parser}_fuzz.cpp)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        add_executable(${name} tests/fuzz/${parser}_fuzz.cpp tests/fuzz/replay_corpus.cpp)
        add_test(NAME Fuzz.${parser} COMMAND ${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${parser})
    endif()
    target_include_directories(${name} PRIVATE tests)
    target_link_libraries(${name} PRIVATE game)
endforeach()
