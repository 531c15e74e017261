# Everything that the game reads at run time is gathered in one folder beside it: the tables from assets/, the fonts,
# and what the tools make. A tool that writes there adds its target to the dependencies of `resources`.
set(ZARVY_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)

function(zarvy_resource source name)
    add_custom_command(OUTPUT ${ZARVY_RESOURCE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ZARVY_RESOURCE_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    set(copies ${copies} ${ZARVY_RESOURCE_DIR}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
list(FILTER tables EXCLUDE REGEX "^remote/") # the content packer's input
foreach(table IN LISTS tables)
    zarvy_resource(${PROJECT_SOURCE_DIR}/assets/${table} ${table})
endforeach()

foreach(font LeagueSpartan-Black LeagueSpartan-Bold LeagueSpartan-Medium FontAwesome)
    find_file(${font}_FILE ${font}.otf PATHS /usr/share/fonts/opentype
        PATH_SUFFIXES league-spartan font-awesome REQUIRED)
    zarvy_resource(${${font}_FILE} fonts/${font}.otf)
endforeach()

# The build number, which version gates compare: 1.4.2 is 10402.
math(EXPR ZARVY_BUILD_NUMBER "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/versions.xml.in ${ZARVY_RESOURCE_DIR}/versions.xml @ONLY)

add_custom_target(resources ALL DEPENDS ${copies})
