# Third-party libraries, all from the system (tools/packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Boost 1.74 REQUIRED CONFIG)
find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image glesv2)
pkg_check_modules(Typesetting REQUIRED IMPORTED_TARGET GLOBAL freetype2 harfbuzz fontconfig libunibreak)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET GLOBAL bullet)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET GLOBAL openal sndfile)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET GLOBAL libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET GLOBAL libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib openssl)
pkg_check_modules(Tls REQUIRED IMPORTED_TARGET GLOBAL openssl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET GLOBAL sqlite3)
pkg_check_modules(Duktape REQUIRED IMPORTED_TARGET GLOBAL duktape)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET GLOBAL librsvg-2.0)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET GLOBAL zlib)

# These two ship no pkg-config file.
add_library(Navigation INTERFACE)
target_link_libraries(Navigation INTERFACE Recast Detour)
add_library(Html INTERFACE)
target_link_libraries(Html INTERFACE litehtml)
