find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

# The compiler keeps its own ledger of what changed, so it is simply run every time.
add_custom_target(content ALL
    COMMAND Python3::Interpreter -m tools.content ${CMAKE_BINARY_DIR}/content
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building the content"
    USES_TERMINAL)
