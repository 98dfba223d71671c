# Debian's hardening flags (what dpkg-buildflags gives with hardening=+all), for every native build: a
# stack protector, format checks, fortified libc calls where the optimiser runs, and a read-only relocation
# table bound at start. The browser and the fuzzers have their own toolchains and are left as they are.
if(NOT EMSCRIPTEN AND NOT ORVANTA_BUILD_FUZZ)
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
