# Copies the browser build from LINKED into OUT with every file but the page named by its content
# (index.<hash>.js, .wasm, .data), so a server may let browsers keep them for good and an update can never mix
# an old module with new assets: a new build is new names, which only the page (revalidated) knows.
#   cmake -DLINKED=dir -DOUT=dir -P OrvantaWebContentNames.cmake
foreach(var LINKED OUT)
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

file(READ "${LINKED}/index.html" html)
rename_reference(html "src=\"index.js\"" "src=\"${script}\"" "index.html")
file(WRITE "${OUT}/index.html" "${html}")
message(STATUS "The page: ${OUT}/index.html with ${script}, ${wasm}, ${data}")
