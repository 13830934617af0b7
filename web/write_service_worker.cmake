# Writes SITE/sw.js from TEMPLATE: @FILES@ becomes the site's files to cache, each with the
# SHA-256 of its contents, and @VERSION@ a digest of them all. The same files make the same
# worker, byte for byte, so a browser sees a new build only where a file changed.
set(contents "")
set(listed "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND listed "  \"./${file}\": \"${digest}\",\n")
  # The site's address itself is its index page.
  if(file STREQUAL "index.html")
    string(APPEND listed "  \"./\": \"${digest}\",\n")
  endif()
endforeach()
string(SHA256 whole "${contents}")
string(SUBSTRING ${whole} 0 16 VERSION)
set(FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
