# zarvy_layer(<target> <folder>...) makes one library of folders under src/.
#
# src/ itself is on nobody's include path. A layer exports a directory of links to its own folders, so a file can include
# only its own layer and those that it links: an include that points up the tree does not compile.
function(zarvy_layer target)
    set(exports ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${exports})
    add_library(${target} STATIC)
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${exports}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        # A module/ folder is a shared library that is loaded by name, and main.cpp is a program's own.
        list(FILTER sources EXCLUDE REGEX "/module/[^/]*$|/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_include_directories(${target} PUBLIC ${exports})
    zarvy_warnings(${target})
endfunction()
