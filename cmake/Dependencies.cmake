find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 cairo librsvg-2.0 pangocairo pangoft2 fontconfig opus opusfile libcurl)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE
    PkgConfig::ENGINE nlohmann_json::nlohmann_json Threads::Threads)
