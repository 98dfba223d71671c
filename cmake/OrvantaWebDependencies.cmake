# The browser build's libraries: built from Debian's source packages by scripts/web_deps.sh into
# ORVANTA_WEB_DEPS; WebGL 2 and OpenAL come with emscripten itself. The targets keep the desktop build's
# names, so the libraries of src/ link the same way on both.
set(ORVANTA_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Prefix of the browser build's libraries (scripts/web_deps.sh)")
if(NOT EXISTS "${ORVANTA_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "The browser build's libraries are missing in ${ORVANTA_WEB_DEPS}: "
                        "run `bash scripts/web_deps.sh` first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${ORVANTA_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${ORVANTA_WEB_DEPS}")

# The game needs no threads; a threaded module would need cross-origin isolation to load at all.
add_library(Threads::Threads INTERFACE IMPORTED)

set(OPENSSL_ROOT_DIR "${ORVANTA_WEB_DEPS}")
set(OPENSSL_USE_STATIC_LIBS ON)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${ORVANTA_WEB_DEPS}/include")

function(orvanta_web_library name)
    cmake_parse_arguments(L "" "" "LIBS;OPTIONS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED)
    target_include_directories(${name} SYSTEM INTERFACE "${ORVANTA_WEB_DEPS}/include"
        "${ORVANTA_WEB_DEPS}/include/SDL2")
    foreach(lib ${L_LIBS})
        target_link_libraries(${name} INTERFACE "${ORVANTA_WEB_DEPS}/lib/lib${lib}.a")
    endforeach()
    target_link_options(${name} INTERFACE ${L_OPTIONS})
endfunction()

orvanta_web_library(SDL2::SDL2 LIBS SDL2)
orvanta_web_library(PNG::PNG LIBS png16 z)
orvanta_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype z)
# WebGL 2 is OpenGL ES 3.0; the browser gives the context, so there is no EGL library to link.
orvanta_web_library(PkgConfig::GLES OPTIONS "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")
orvanta_web_library(PkgConfig::EGL)

add_library(orvanta_bullet INTERFACE)
target_include_directories(orvanta_bullet SYSTEM INTERFACE "${ORVANTA_WEB_DEPS}/include/bullet")
foreach(lib BulletDynamics BulletCollision LinearMath)
    target_link_libraries(orvanta_bullet INTERFACE "${ORVANTA_WEB_DEPS}/lib/lib${lib}.a")
endforeach()

add_library(orvanta_openal INTERFACE)
target_link_libraries(orvanta_openal INTERFACE openal)
