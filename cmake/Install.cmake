# The game finds its resources from its own place (../share/zarvy-basketball), so an installed tree can be moved.
set(application_id com.varnow.zarvybasketball)

install(TARGETS zarvy-basketball DESTINATION bin)
install(DIRECTORY ${ZARVY_RESOURCE_DIR}/ DESTINATION share/zarvy-basketball)
install(FILES src/desktop/${application_id}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${application_id}.png)

foreach(package fonts-league-spartan fonts-font-awesome timgm6mb-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/zarvy-basketball/licences RENAME ${package}.txt)
endforeach()
# The sound font's licence names this text by its place on a Debian system, which a moved tree may not have.
install(FILES /usr/share/common-licenses/GPL-2 DESTINATION share/doc/zarvy-basketball/licences RENAME GPL-2.txt)
