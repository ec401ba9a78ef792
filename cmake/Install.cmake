# What the program and the desktop know it by: its version, its icon and its manual page.
file(READ packaging/glyphora.svg ICON_SVG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/glyphora.svg)
configure_file(cmake/Identity.cpp.in Identity.cpp @ONLY)
target_sources(glyphora PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/Identity.cpp)

# The manual page is made from --help and --version, each time the program is linked.
find_program(HELP2MAN help2man REQUIRED)
add_custom_command(TARGET glyphora POST_BUILD
    COMMAND ${HELP2MAN} --no-info --section=6 --manual=Games --source=Glyphora
        "--name=learn to read Chinese characters through stories"
        --output=${CMAKE_CURRENT_BINARY_DIR}/glyphora.6 $<TARGET_FILE:glyphora>
    VERBATIM)

# The program looks for its content in ../share/glyphora/content.
install(TARGETS glyphora DESTINATION bin)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/glyphora.6 DESTINATION share/man/man6)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content DESTINATION share/glyphora
    MESSAGE_NEVER PATTERN notices EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/notices DESTINATION share/doc/glyphora)
install(FILES COPYING DESTINATION share/doc/glyphora/notices RENAME glyphora-gpl-3.0.txt)
install(FILES packaging/glyphora.desktop DESTINATION share/applications)
install(FILES packaging/org.glyphora.Glyphora.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/glyphora.svg DESTINATION share/icons/hicolor/scalable/apps)
