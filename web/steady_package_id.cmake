# Gives the package that SCRIPT loads an id made from the contents of DATA, where the file
# packager writes a random one: the same build makes the same bytes, so a redeploy of unchanged
# sources changes no file and the players' browsers download nothing again.
file(READ ${SCRIPT} text)
file(SHA256 ${DATA} digest)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id ${digest})
string(REGEX REPLACE "(package_uuid\"[ ]*:[ ]*\")[0-9a-f-]+\"" "\\1${id}\"" steady "${text}")
if(NOT steady STREQUAL text)
  file(WRITE ${SCRIPT} "${steady}")
endif()
