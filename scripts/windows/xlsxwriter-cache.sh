# Sourced: where the libxlsxwriter for Windows is cached, and how it is built. Sets
# xlsxwriter_source, zlib_source, xlsxwriter_options and xlsxwriter_prefix; xlsxwriter_ready
# tells whether it is built there. As for the Qt (qt-cache.sh), the prefix is named for the
# two source versions and a digest of the options and the cross compiler's version.

xlsxwriter_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel
# The sources of the libraries installed here: the Windows package writes the same workbooks.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1" 2>/dev/null || echo none; }
xlsxwriter_source=$(source_of libxlsxwriter-dev)
zlib_source=$(source_of zlib1g-dev)
xlsxwriter_compiler=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix 2>/dev/null || echo none)
# zlib goes into the library's DLL, which is then the only one the program loads for it;
# Debian's zlib source leaves out the resource file that zlib's own DLL is built with.
zlib_options=(-DCMAKE_BUILD_TYPE=Release)
xlsxwriter_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  # Its own copy of minizip, as Debian's minizip is built for Linux only; numbers written the
  # same in every locale.
  -DUSE_SYSTEM_MINIZIP=OFF -DUSE_DTOA_LIBRARY=ON
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
)
xlsxwriter_digest=$(printf '%s\n' "$xlsxwriter_compiler" "${zlib_options[@]}" \
  "${xlsxwriter_options[@]}" | sha256sum | cut -c1-12)
xlsxwriter_prefix=$xlsxwriter_cache/xlsxwriter-${xlsxwriter_source#*=}-zlib-${zlib_source#*=}-mingw-w64-x86_64-$xlsxwriter_digest
xlsxwriter_prefix=${xlsxwriter_prefix//:/_}

# The licences are written last: a prefix that has them is complete.
xlsxwriter_ready() { [ -f "$xlsxwriter_prefix/licences/source-versions.txt" ]; }
