# The program looks for its content in ../share/glyphora/content.
install(TARGETS glyphora DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content DESTINATION share/glyphora
    MESSAGE_NEVER PATTERN notices EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/notices DESTINATION share/doc/glyphora)
install(FILES packaging/glyphora.desktop DESTINATION share/applications)
install(FILES packaging/glyphora.svg DESTINATION share/icons/hicolor/scalable/apps)
