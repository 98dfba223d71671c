#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's own source packages with Debian's emscripten, into
# build/web-deps/prefix. emscripten's ports would download from elsewhere, so they are not used. The sources
# come through `apt-get source`; when the machine has no deb-src entry, one is made from its apt sources.
# Safe to run again: a library already in the prefix is skipped (remove build/web-deps to start over).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/web-deps
src=$root/src
prefix=$root/prefix
jobs=${WEB_DEPS_JOBS:-6}
mkdir -p "$src" "$prefix" "$root/stamps"

if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
else
    SUDO=(sudo)
fi

log() { echo "web-deps: $*"; }

# emscripten puts its own old SDL headers on every include path unless told that no built-in SDL is used;
# the SDL here is the one built below.
export EMCC_CFLAGS="-sUSE_SDL=0"

# Tools of the build: the compiler, and what unpacking and OpenSSL's configure need.
need=()
for p in emscripten dpkg-dev perl cmake ninja-build pkg-config; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        need+=("$p")
    fi
done
if [ ${#need[@]} -gt 0 ]; then
    log "installing ${need[*]}"
    . scripts/apt_install.sh
    apt_install "${need[@]}"
fi

has_deb_src() {
    grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/
}

# The source entries mirror the binary ones, so the sources match the installed packages' release.
add_deb_src() {
    local out=/etc/apt/sources.list.d/orvanta-deb-src.sources
    local tmp
    tmp=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        [ "$f" = "$out" ] && continue
        sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" >>"$tmp"
        echo >>"$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        local list=/etc/apt/sources.list.d/orvanta-deb-src.list
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${SUDO[@]}" tee "$list" >/dev/null || true
    fi
    if [ -s "$tmp" ]; then
        "${SUDO[@]}" install -m 644 "$tmp" "$out"
    fi
    rm -f "$tmp"
    log "added deb-src entries made from the apt sources"
    # One mirror's missing list need not stop the others' sources; a package still missing fails in fetch.
    "${SUDO[@]}" apt-get update -q || log "some package lists could not be read; going on with the others"
}

if ! has_deb_src; then
    add_deb_src
fi

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")

# fetch PACKAGE: unpacks the Debian source package once and prints its folder.
fetch() {
    local pkg=$1
    local dir
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${pkg}-[0-9]*" | head -n 1)
    if [ -z "$dir" ]; then
        # A mirror may lack the security archive's sources; the release's own version is next best.
        (cd "$src" && { apt-get source -q "$pkg" || apt-get source -q "$pkg/$codename"; } >"$src/$pkg.log" 2>&1) || {
            echo "web-deps: apt-get source $pkg failed:" >&2
            tail -n 20 "$src/$pkg.log" >&2
            exit 1
        }
        dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${pkg}-[0-9]*" | head -n 1)
    fi
    echo "$dir"
}

done_already() { [ -f "$root/stamps/$1" ]; }
mark_done() { touch "$root/stamps/$1"; }

# cmake_lib NAME SOURCE_DIR [CMAKE ARGS...]: configures, builds and installs one CMake project into the prefix.
cmake_lib() {
    local name=$1 dir=$2
    shift 2
    local build=$root/build/$name
    log "building $name"
    emcmake cmake -S "$dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$root/$name.configure.log" 2>&1 || {
        tail -n 30 "$root/$name.configure.log" >&2
        exit 1
    }
    cmake --build "$build" -j "$jobs" >"$root/$name.build.log" 2>&1 || {
        tail -n 30 "$root/$name.build.log" >&2
        exit 1
    }
    cmake --install "$build" >>"$root/$name.build.log" 2>&1
    mark_done "$name"
}

if ! done_already zlib; then
    dir=$(fetch zlib)
    log "building zlib"
    # Debian's zlib sources lack the Windows files its CMake project lists, so its own configure is used.
    (
        cd "$dir"
        emconfigure ./configure --static --prefix="$prefix" >"$root/zlib.configure.log" 2>&1
        emmake make -j "$jobs" install >"$root/zlib.build.log" 2>&1
    ) || {
        tail -n 30 "$root/zlib.configure.log" "$root/zlib.build.log" >&2
        exit 1
    }
    mark_done zlib
fi

if ! done_already libpng; then
    dir=$(fetch libpng1.6)
    cmake_lib libpng "$dir" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
        -DCMAKE_C_FLAGS=-Wno-error
fi

if ! done_already freetype; then
    dir=$(fetch freetype)
    cmake_lib freetype "$dir" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include"
fi

if ! done_already sdl2; then
    # No threads: the game needs none, and a threaded module needs cross-origin isolation headers to load.
    dir=$(fetch libsdl2)
    cmake_lib sdl2 "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
        -DSDL_PTHREADS=OFF
fi

if ! done_already sdl2_ttf; then
    dir=$(fetch libsdl2-ttf)
    cmake_lib sdl2_ttf "$dir" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
        -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
fi

if ! done_already bullet; then
    dir=$(fetch bullet)
    cmake_lib bullet "$dir" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
        -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF
fi

if ! done_already openssl; then
    dir=$(fetch openssl)
    log "building openssl (libcrypto only)"
    (
        cd "$dir"
        # A plain 32-bit target with no assembly, threads, sockets or engines: only the EVP primitives.
        emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-sock \
            no-tests no-ui-console no-afalgeng no-async --prefix="$prefix" --libdir=lib \
            >"$root/openssl.configure.log" 2>&1
        # emconfigure already names emcc as the compiler; a cross prefix would be put in front of it.
        emmake make -j "$jobs" CROSS_COMPILE= build_generated libcrypto.a >"$root/openssl.build.log" 2>&1
        mkdir -p "$prefix/include" "$prefix/lib"
        cp -r include/openssl "$prefix/include/"
        cp libcrypto.a "$prefix/lib/"
    ) || {
        tail -n 30 "$root/openssl.build.log" "$root/openssl.configure.log" >&2
        exit 1
    }
    mark_done openssl
fi

if ! done_already fmt; then
    dir=$(fetch fmtlib)
    cmake_lib fmt "$dir" -DFMT_TEST=OFF -DFMT_DOC=OFF
fi

if ! done_already spdlog; then
    dir=$(fetch spdlog)
    cmake_lib spdlog "$dir" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF \
        -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_NO_THREAD_ID=ON \
        -Dfmt_DIR="$prefix/lib/cmake/fmt"
fi

if ! done_already nlohmann_json; then
    dir=$(fetch nlohmann-json3)
    cmake_lib nlohmann_json "$dir" -DJSON_BuildTests=OFF -DJSON_Install=ON
fi

if ! done_already cli11; then
    dir=$(fetch cli11)
    cmake_lib cli11 "$dir" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF \
        -DCLI11_PRECOMPILED=OFF
fi

if ! done_already glm; then
    dir=$(fetch glm)
    # GLM is headers only; its CMake package file comes with the sources.
    mkdir -p "$prefix/include" "$prefix/lib/cmake"
    cp -r "$dir/glm" "$prefix/include/"
    find "$prefix/include/glm" -name CMakeLists.txt -delete
    cp -r "$dir/cmake/glm" "$prefix/lib/cmake/" 2>/dev/null || true
    mark_done glm
fi

log "done: $prefix"
