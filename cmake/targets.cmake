# A target is a folder: a new source file needs no entry anywhere.

function(quarnel_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Only the system's headers are precompiled, so that a change to ours never rebuilds everything.
function(quarnel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <memory> <optional> <span> <string>
        <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# build/<name>, from a folder, on top of the game.
function(quarnel_program name folder)
    add_executable(${name})
    quarnel_sources(${name} ${folder})
    target_link_libraries(${name} PRIVATE game CLI11::CLI11)
endfunction()

# One static library for the layer in the folder of the same name.
function(quarnel_layer name)
    add_library(${name} STATIC)
    quarnel_sources(${name} ${name})
    quarnel_precompile(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()
