# Writes SITE/sw.js from TEMPLATE: @FILES@ becomes the list of the site's files to cache, and
# @VERSION@ a digest of their contents.
set(contents "")
set(listed "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND listed "  \"./${file}\",\n")
endforeach()
string(SHA256 whole "${contents}")
string(SUBSTRING ${whole} 0 16 VERSION)
set(FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
