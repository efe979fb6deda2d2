# Writes the client's settings for a run against the local sandbox: the build's settings (IN) with
# the sandbox's addresses and the development key of its content tree.
#   cmake -DIN=res/settings.json -DOUT=FILE -DCONTENT=URL -DACCOUNT=URL -DPUBLIC_KEY=HEX -P client-settings.cmake
foreach(var IN ITEMS IN OUT CONTENT ACCOUNT PUBLIC_KEY)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "client-settings: ${var} is not given")
  endif()
endforeach()
file(READ "${IN}" settings)
string(JSON settings SET "${settings}" cdnUrl "\"${CONTENT}\"")
string(JSON settings SET "${settings}" loginUrl "\"${ACCOUNT}\"")
string(JSON settings SET "${settings}" loginUrlReview "\"${ACCOUNT}\"")
string(JSON settings SET "${settings}" loadServerFromServer "true")
string(JSON settings SET "${settings}" publisherPublicKey "\"${PUBLIC_KEY}\"")
file(WRITE "${OUT}" "${settings}\n")
