# Sourced: where the Qt for Windows is cached, and how it is configured. Sets qt_version,
# qt_compiler, qt_options and qt_prefix; qt_ready tells whether that Qt is built there.
# The prefix is named for the source version and a digest of the options and the cross
# compiler's version, so a change to either builds afresh and an unchanged one is reused.

qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo none)
qt_compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || echo none)
qt_options=(
  -release -shared -xplatform win32-g++
  -qt-host-path /usr
  -nomake examples -nomake tests
  -no-icu -no-dbus -no-opengl -no-zstd
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
  # Debian's repacked source leaves out the tablet header the Windows plugin includes.
  -no-feature-tabletevent
  # Direct2D stays: Qt builds its DirectWrite font engine, which the printing code
  # uses, only along with it.
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
  -no-feature-vulkan
)
qt_digest=$(printf '%s\n' "$qt_compiler" "${qt_options[@]}" | sha256sum | cut -c1-12)
qt_prefix=$qt_cache/qt-$qt_version-mingw-w64-x86_64-$qt_digest

# The licences are written last: a prefix that has them is complete.
qt_ready() { [ -f "$qt_prefix/licences/qt-source-version.txt" ]; }
