# Copies the browser build from LINKED into OUT with every file but the page named by its content
# (index.<hash>.js, .wasm, .data), so a server may let browsers keep them for good and an update can never mix
# an old module with new assets: a new build is new names, which only the page (revalidated) knows.
# The page's fixed-name files go beside them: the icons from ICONS, the manifest and the service worker from
# SOURCE, the worker told the names of this build's files.
#   cmake -DLINKED=dir -DOUT=dir -DICONS=dir -DSOURCE=dir -P OrvantaWebContentNames.cmake
foreach(var LINKED OUT ICONS SOURCE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

function(content_name path extension result)
    file(SHA256 "${path}" hash)
    string(SUBSTRING "${hash}" 0 16 short)
    set(${result} "index.${short}.${extension}" PARENT_SCOPE)
endfunction()

# Replaces `from` by `to` in `text`, failing when the text does not hold it: a changed emscripten would
# otherwise leave a page that loads files of the old names.
function(rename_reference text_var from to what)
    string(FIND "${${text_var}}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what} does not name ${from}")
    endif()
    string(REPLACE "${from}" "${to}" replaced "${${text_var}}")
    set(${text_var} "${replaced}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

content_name("${LINKED}/index.wasm" wasm wasm)
content_name("${LINKED}/index.data" data data)
file(COPY_FILE "${LINKED}/index.wasm" "${OUT}/${wasm}")
file(COPY_FILE "${LINKED}/index.data" "${OUT}/${data}")

file(READ "${LINKED}/index.js" js)
rename_reference(js "index.wasm" "${wasm}" "index.js")
rename_reference(js "index.data" "${data}" "index.js")
file(WRITE "${OUT}/index.js.tmp" "${js}")
content_name("${OUT}/index.js.tmp" js script)
file(RENAME "${OUT}/index.js.tmp" "${OUT}/${script}")

# The loading bar weighs the module and the assets by their sizes.
file(SIZE "${LINKED}/index.wasm" wasm_bytes)
file(SIZE "${LINKED}/index.data" data_bytes)
file(READ "${LINKED}/index.html" html)
rename_reference(html "src=\"index.js\"" "src=\"${script}\"" "index.html")
rename_reference(html "@ORVANTA_WASM_BYTES@" "${wasm_bytes}" "index.html")
rename_reference(html "@ORVANTA_DATA_BYTES@" "${data_bytes}" "index.html")
file(WRITE "${OUT}/index.html" "${html}")

set(icons favicon.ico icon-32.png apple-touch-icon.png icon-192.png icon-512.png)
foreach(icon IN LISTS icons)
    file(COPY_FILE "${ICONS}/${icon}" "${OUT}/${icon}")
endforeach()
file(COPY_FILE "${SOURCE}/manifest.webmanifest" "${OUT}/manifest.webmanifest")

set(fixed index.html manifest.webmanifest ${icons})
list(JOIN fixed "\", \"" fixed_list)
file(READ "${SOURCE}/sw.js" worker)
# The script names the module and the assets: its name stands for the whole build.
string(SUBSTRING "${script}" 6 16 build)
rename_reference(worker "@ORVANTA_BUILD@" "${build}" "sw.js")
rename_reference(worker "@ORVANTA_CONTENT_NAMED@" "[\"${script}\", \"${wasm}\", \"${data}\"]" "sw.js")
rename_reference(worker "@ORVANTA_FIXED@" "[\"${fixed_list}\"]" "sw.js")
file(WRITE "${OUT}/sw.js" "${worker}")
message(STATUS "The page: ${OUT}/index.html with ${script}, ${wasm}, ${data}, its icons, manifest and sw.js")
