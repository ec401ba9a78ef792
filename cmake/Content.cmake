find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

# The compiler keeps its own ledger of what changed, so it is simply run every time.
add_custom_target(content ALL
    COMMAND Python3::Interpreter -m tools.content ${CMAKE_BINARY_DIR}/content
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building the content"
    USES_TERMINAL)

# The definitions of the courses' tables, which the services compile.
set(CONTENT_TABLES ${CMAKE_BINARY_DIR}/generated/DataStringType.cpp)
file(GLOB table_sources CONFIGURE_DEPENDS
    content/curriculum/*.toml tools/content/curriculum/*.py tools/content/tables.py)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(OUTPUT ${CONTENT_TABLES}
    COMMAND Python3::Interpreter -m tools.content.tables ${CONTENT_TABLES}
    DEPENDS ${table_sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Generating the content tables")
