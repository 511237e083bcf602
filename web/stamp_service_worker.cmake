# Writes the service worker of a built page folder: the cache is named after
# a digest of every file it holds, so that each build has a cache of its own
# and a changed file makes a new one.
#   cmake -DFOLDER=<page folder> -DTEMPLATE=<sw.js.in> -DFILES="a,b,c" -P stamp_service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(digests "")
set(quoted "'./'")
foreach(file IN LISTS files)
  file(SHA256 "${FOLDER}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 build_digest "${digests}")
string(SUBSTRING "${build_digest}" 0 16 KARVO_BUILD_ID)
set(KARVO_PAGE_FILE_LIST "${quoted}")
configure_file("${TEMPLATE}" "${FOLDER}/sw.js" @ONLY)
