#!/usr/bin/env bash
# Proves the Windows build under Wine: the GBK seam gives the same answer for every one- and
# two-byte sequence and every character as it does here; the core and widget test binaries
# pass (less the tests named below, with the reason each cannot run there); and a real
# window session of the unzipped package passes.
#
#   scripts/windows/test.sh QT_PREFIX WINEPREFIX LOCALE_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
qt=${1:?the prefix of the Qt for Windows}
export WINEPREFIX=${2:?a Wine prefix}
wine_locales=${3:?a folder for the generated locale}
source tests/windows/wine.sh
ensure_wine_prefix
out=build-windows/wine
rm -rf "$out"
mkdir -p "$out"

# --- the GBK seam, here and under Wine --------------------------------------------------------
# What runs here is built in a folder of its own: build/ may hold the release build that
# scripts/run.sh and scripts/install.sh made.
here=build-windows/linux
cmake --preset developer -B "$here" >/dev/null
cmake --build "$here" --target gbk_code_page_dump window_places
"$here/tests/gbk_code_page_dump" >"$out/gbk-linux.txt"
unzip -q dist/quorvel-windows-x64.zip -d "$out/unzipped"
runtime=$out/unzipped/Quorvel
cp build-windows/gbk_code_page_dump.exe "$runtime/"
(cd "$runtime" && wine ./gbk_code_page_dump.exe) 2>"$out/gbk-wine.log" | tr -d '\r' >"$out/gbk-windows.txt"
if ! cmp -s "$out/gbk-linux.txt" "$out/gbk-windows.txt"; then
  echo "windows: the GBK seam differs under Wine (< Linux, > Windows):" >&2
  diff "$out/gbk-linux.txt" "$out/gbk-windows.txt" | head -20 >&2
  exit 1
fi
echo "windows: the GBK seam gives the same $(wc -l <"$out/gbk-linux.txt") answers under Wine"

# --- the core and widget tests ------------------------------------------------------------------
# Left out under Wine, each for its reason:
left_out=(
  # They take read or write rights away with POSIX permission bits and run the program as an
  # ordinary user; Windows has only the read-only attribute for Qt, and Wine runs as root
  # here, whom neither stops.
  RecordStore.FileWithoutReadPermissionIsUnreadable
  StartupLoad.UnreadableFileIsReportedOnceNamingIt
  EnterRecord.ASaveThatFailsOrIsNotConfirmedKeepsTheRowAndSaysWhatTheFileHolds
  EditSpecimenNumber.ASaveThatFailsOrIsNotConfirmedKeepsTheEditAndSaysWhatTheFileHolds
  Deleting.AFailedSaveSaysThatTheFileStillHoldsTheRowsAndWhatTheListShows
  'Logs/UnwritableLog.DoesNotStopTheDeletionAndIsTold/read_only_file'
  LockedPicture.AnotherUsersPictureIsLeftAsItWas
  ListBackgroundTest.AReadOnlyDirectoryGivesAPlainWhiteListAndNoMessage
  ReadDeletionLog.TellsAMissingFromAnUnreadableLog
  'Files/TellsAFailedWrite.AsTheOtherOperationsDo/read_only_log'
  ExportRegister.AFailedWriteIsToldNamingTheFileAndLeavesItAsItWas
  ExportRegister.AWorkbookThatCannotBeWrittenIsToldNamingTheFileAndLeavesItAsItWas
  'Saves/UnkeptOriginal.IsReplacedOnlyAfterAYes/*'
  'Access/SaveWithAccess.ReportsWhatTheFileHolds/folder_where_the_new_version_goes_in_a_read_only_directory'
  'Folders/GoesOnPast.TellingNothingMoreAndLoggingIt/leftover_in_a_read_only_folder'
  # Windows has no directory to sync: a save there is confirmed without one.
  'Access/SaveWithAccess.ReportsWhatTheFileHolds/directory_that_cannot_be_synced'
  'Folders/GoesOnPast.TellingNothingMoreAndLoggingIt/copy_in_a_folder_that_cannot_be_flushed'
  # QFile::link makes a shortcut file on Windows, not a link that the file system follows.
  RecordStore.StoreFileThatIsALinkIsSavedWhereItLeads
  TemperatureFile.AFileReachedThroughALinkIsSavedWhereTheLinkLeads
  # They measure glyphs and row heights drawn with the fonts of Qt's off-screen platform,
  # which under Wine are not a desktop's; the window session shows the real window.
  DueStatesTest.EachStateHasItsOwnLookAndLaterLooksAsEveryOtherCell
  ListBackgroundTest.CellTextsStandStraightOnTheStripes
  ColumnRoomTest.AtTheDesktopsFontEveryDateShowsWholeWithinTheList
  LabCalendarLooks.EveryKindOfDayIsToldApartWithoutColour
  # They read the printed forms back with pdftotext, a tool of this system, not of Windows.
  'SheetPdf.*'
  'DegreeDayPdf.*'
  # They choose the documents folder through HOME, which Windows does not read: it takes the
  # folder from the user's profile.
  ListMenuTest.TheExportKeysFromEveryEntryControlWriteTheFileChosenInTheDialog
  ListMenuTest.WithoutADocumentsFolderTheHomeIsProposedAndACancelWritesNothing
  ListMenuTest.TheExcelExportWritesTheWorkbookChosenInItsDialog
)
# Beside the package's own libraries: Qt's test library, and the platform that the widget
# tests draw on, off screen.
cp build-windows/core_tests.exe build-windows/ui_tests.exe "$qt/bin/Qt6Test.dll" "$runtime/"
cp "$qt/plugins/platforms/qoffscreen.dll" "$runtime/platforms/"
filter=-$(IFS=:; echo "${left_out[*]}")
status=0
for binary in core_tests ui_tests; do
  (cd "$runtime" && LANG=C.UTF-8 with_x_display wine "./$binary.exe" --gtest_filter="$filter") \
    >"$out/$binary.txt" 2>"$out/$binary-wine.log" || status=1
  tr -d '\r' <"$out/$binary.txt" | grep -E '^\[  (PASSED|FAILED)  \]|^\[==========\] [0-9]+ tests' |
    sed "s/^/windows: $binary: /" || true
  wineserver --wait
done
[ "$status" -eq 0 ] || { echo "windows: a test failed under Wine; see $out" >&2; exit 1; }

# --- the icon that Explorer shows -------------------------------------------------------------
# Each picture of the icon file that the build made is inside the packaged executable, whose
# icon resource holds them as they are.
ico=build-windows/quorvel.ico
od -An -v -tx1 "$runtime/quorvel.exe" | tr -d ' \n' >"$out/quorvel.exe.hex"
pictures=$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')
for ((entry = 0; entry < pictures; ++entry)); do
  read -r size offset < <(od -An -tu4 -j $((6 + 16 * entry + 8)) -N8 "$ico")
  od -An -v -tx1 -j "$offset" -N "$size" "$ico" | tr -d ' \n' >"$out/picture.hex"
  grep -qF -f "$out/picture.hex" "$out/quorvel.exe.hex" ||
    { echo "windows: quorvel.exe lacks picture $entry of its icon" >&2; exit 1; }
done
echo "windows: quorvel.exe carries its icon, $pictures pictures"

# --- a window session of the package ----------------------------------------------------------
# The places of the window's controls, which it lays out alike on both systems, read here.
"$here/tests/window_places" >"$out/window-places.txt"
tests/windows/wine_session.sh dist/quorvel-windows-x64.zip assets/list-background.bmp \
  build-windows/artifacts "$WINEPREFIX" "$wine_locales" "$out/window-places.txt"
echo "windows: the window session under Wine passed"
