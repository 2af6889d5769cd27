# The identifier tables are generated from the databases: see tools/generate_ids and src/game/ids/tables.json.

# It takes only the engine's JSON reader, so the game need not wait for the whole engine to compile.
add_executable(generate_ids src/engine/assets/json.cpp src/engine/assets/json_parser.cpp src/engine/core/error.cpp
    src/engine/core/intern.cpp src/engine/core/log.cpp src/engine/core/type_name.cpp)
quarnel_sources(generate_ids tools/generate_ids)
target_include_directories(generate_ids PRIVATE src tools)
target_link_libraries(generate_ids PRIVATE fmt::fmt nlohmann_json::nlohmann_json)

function(quarnel_identifier_tables target)
    set(table_list ${PROJECT_SOURCE_DIR}/src/game/ids/tables.json)
    set(database_folder ${PROJECT_SOURCE_DIR}/content/databases)
    set(output_folder ${PROJECT_BINARY_DIR}/generated/game/ids)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_list})
    file(READ ${table_list} tables)
    string(JSON count LENGTH ${tables})
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON header GET ${tables} ${index} header)
        string(JSON database GET ${tables} ${index} database)
        list(APPEND headers ${output_folder}/${header})
        list(APPEND databases ${database_folder}/${database})
    endforeach()

    # Which entries the code names is read from the sources, so any change of a source looks again.
    set(source_folder ${PROJECT_SOURCE_DIR}/src)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_folder}/*.cpp ${source_folder}/*.h)
    set(generated ${output_folder}/register_identifiers.cpp ${output_folder}/code_identifiers.cpp)

    add_custom_command(OUTPUT ${generated} ${headers}
        COMMAND generate_ids ${table_list} ${database_folder} ${output_folder} ${source_folder}
        DEPENDS generate_ids ${table_list} ${databases} ${sources}
        COMMENT "Generating the identifier tables")
    target_sources(${target} PRIVATE ${generated} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/generated)
endfunction()
