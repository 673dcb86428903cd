# Boost's headers for the decimal conversions' big integers (cpp_int is
# header-only; Debian: libboost-dev). Defines the target quorvsum_boost,
# which adds them as system headers, so that the warning set with -Werror
# judges our code and not Boost's.
#
# A cross compiler (MinGW) must not see the Linux include tree: it would
# take glibc's headers for its own. It gets a folder of the build tree that
# holds nothing but a link named boost to the headers' folder.
if(TARGET quorvsum_boost)
  return()
endif()

# Looked up on the build machine whatever the toolchain's search root.
find_path(QUORVSUM_BOOST_INCLUDE_DIR boost/multiprecision/cpp_int.hpp
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUORVSUM_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR "Boost's headers (boost/multiprecision/cpp_int.hpp) not found; "
                      "Debian: libboost-dev, which scripts/setup installs")
endif()
file(STRINGS ${QUORVSUM_BOOST_INCLUDE_DIR}/boost/version.hpp quorvsum_boost_version
     REGEX "^#define BOOST_VERSION [0-9]+")
string(REGEX REPLACE ".* ([0-9]+)$" "\\1" quorvsum_boost_version "${quorvsum_boost_version}")
# 1.74 (Debian 12) is the release the conversions are built and tested with.
if(quorvsum_boost_version LESS 107400)
  message(FATAL_ERROR "Boost ${quorvsum_boost_version} in ${QUORVSUM_BOOST_INCLUDE_DIR} "
                      "is older than 1.74")
endif()

add_library(quorvsum_boost INTERFACE)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_SYSTEM_NAME STREQUAL CMAKE_HOST_SYSTEM_NAME)
  set(quorvsum_boost_only ${CMAKE_BINARY_DIR}/boost-headers)
  file(MAKE_DIRECTORY ${quorvsum_boost_only})
  file(CREATE_LINK ${QUORVSUM_BOOST_INCLUDE_DIR}/boost ${quorvsum_boost_only}/boost SYMBOLIC)
  target_include_directories(quorvsum_boost SYSTEM INTERFACE ${quorvsum_boost_only})
else()
  # Where the folder is the compiler's own (/usr/include), CMake leaves it
  # off the command line; elsewhere it comes in as a system folder.
  target_include_directories(quorvsum_boost SYSTEM INTERFACE ${QUORVSUM_BOOST_INCLUDE_DIR})
endif()
message(STATUS "Boost headers: ${QUORVSUM_BOOST_INCLUDE_DIR} (${quorvsum_boost_version})")
