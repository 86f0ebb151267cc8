/*
 * Exercises the platform::files layer, which reads and writes files through small integer file
 * numbers: Output, Append, Input and Binary opens, CR LF Latin-1 line writing, line reading that
 * accepts any line ending, byte-order-mark detection, refusal of non-regular and oversized input,
 * little-endian binary values, and path, folder, environment and temp-folder helpers. The table of
 * open numbers is process-wide, so each test gets a fresh scratch folder and the fixture's
 * TearDown closes every number before removing that folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/files.h"
#include "support/scoped_env.h"
#include "support/scratch_dir.h"

namespace f = platform::files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty path means the scratch folder could not be made; ASSERT in SetUp then skips the
    // test body.
    dir_ = support::MakeScratchDir("queldar_files");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    // Closing first frees every number, so the next test's FreeFile starts again at 1, as
    // FileNumbersAndOpenFailures expects, and no handle stays open on a file about to be deleted.
    f::CloseAll();
    fs::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string bytes(const std::string& p) { return support::ReadBytes(p); }
  static void write(const std::string& p, const std::string& content) {
    // Binary mode writes the bytes exactly, with no newline translation, and the temporary stream
    // closes at the end of the statement, so the file is complete before the next line opens it.
    std::ofstream(p, std::ios::binary) << content;
  }
  fs::path dir_;
};

using support::ScopedEnv;

}  // namespace

// The bytes 0xE9 and 0xDF are written as single bytes, not as UTF-8, and an empty line becomes CR
// LF alone.
TEST_F(FilesTest, WritesCrLfLatin1AndCountsLines) {
  const int n = f::FreeFile();
  ASSERT_TRUE(f::Open(path("r.txt"), f::Mode::Output, n));
  EXPECT_TRUE(f::PrintLine(n, "  PROGRAM"));
  EXPECT_TRUE(f::PrintLine(n, ""));
  EXPECT_TRUE(f::PrintLine(n, "caf\xe9 \xdf"));
  EXPECT_EQ(f::LinesWritten(n), 3);
  f::Close(n);
  EXPECT_EQ(bytes(path("r.txt")), "  PROGRAM\r\n\r\ncaf\xe9 \xdf\r\n");

  // Append adds, counting from zero again; Output truncates.
  ASSERT_TRUE(f::Open(path("r.txt"), f::Mode::Append, n));
  EXPECT_TRUE(f::PrintLine(n, "MORE"));
  // Append restarts the count, so this is 1, not 4.
  EXPECT_EQ(f::LinesWritten(n), 1);
  f::Close(n);
  EXPECT_EQ(bytes(path("r.txt")), "  PROGRAM\r\n\r\ncaf\xe9 \xdf\r\nMORE\r\n");
  ASSERT_TRUE(f::Open(path("r.txt"), f::Mode::Output, n));
  f::Close(n);
  EXPECT_EQ(f::FileLen(path("r.txt")), 0);
}

TEST_F(FilesTest, ReadsLinesEndingInCrLfLfOrCr) {
  // The length 29 is given because of the embedded NUL: 5 + 4 + 3 + 5 + 2 + 1 + 1 + 1 + 7 bytes.
  // CR LF is one ending, while a lone CR or a lone LF is one ending each, which yields the four
  // empty lines.
  write(path("in.txt"), std::string("ONE\r\nTWO\nTH\rREE\r\n\r\n\n\r\rLAST\xe9\0X", 29));
  const int n = f::FreeFile();
  ASSERT_TRUE(f::Open(path("in.txt"), f::Mode::Input, n));
  std::string line;
  const std::string expected[] = {"ONE", "TWO", "TH", "REE", "", "", "", "", std::string("LAST\xe9\0X", 7)};
  for (const auto& e : expected) {
    // Eof turns true as soon as the last line is taken, even though that line has no terminator.
    EXPECT_FALSE(f::Eof(n));
    ASSERT_TRUE(f::LineInput(n, line));
    EXPECT_EQ(line, e);
  }
  EXPECT_TRUE(f::Eof(n));
  // A failed read leaves the line empty, not holding the previous line.
  EXPECT_FALSE(f::LineInput(n, line));
  EXPECT_EQ(line, "");
  EXPECT_EQ(f::LinesRead(n), 9);
  EXPECT_EQ(f::TextFaultOf(n).kind, f::TextFault::Kind::None);
  // Reading an output file, or writing an input file, is refused.
  EXPECT_FALSE(f::PrintLine(n, "X"));
  f::Close(n);

  write(path("empty.txt"), "");
  ASSERT_TRUE(f::Open(path("empty.txt"), f::Mode::Input, n));
  EXPECT_TRUE(f::Eof(n));
  EXPECT_FALSE(f::LineInput(n, line));
}

namespace {
// The text in UTF-16 of either byte order, each character one code unit.
std::string Utf16(const std::u16string& text, bool littleEndian) {
  // Splits each UTF-16 code unit into its low and high byte; for example U+20AC gives AC 20
  // little-endian and 20 AC big-endian. A character outside the BMP is already two surrogate units
  // in the u16string.
  std::string out;
  for (char16_t u : text) {
    const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
    out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}
}  // namespace

// What each byte-order mark makes of a file: the lines read, then how the reading ends.
TEST_F(FilesTest, ByteOrderMarksChooseTheEncoding) {
  using Kind = f::TextFault::Kind;
  // Uses all three line endings, and every character fits in one Latin-1 byte.
  const std::u16string text = u"caf\u00e9\r\n\u00ff\rZ\n";
  const std::u16string wide = u"A\r\nB \u20ac\r\nC\r\n";
  const std::u16string pair = u"A\n\U0001F600\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
    Kind end;
    f::TextEncoding encoding;
    long line, character;
  };
  const Case cases[] = {
      {"UTF-8 mark skipped, bytes kept", "\xEF\xBB\xBF" "caf\xC3\xA9\r\n", {"caf\xC3\xA9"}, Kind::None,
       f::TextEncoding::Latin1, 0, -1},
      {"no mark", "\xFF\xFD" "A\n", {"\xFF\xFD" "A"}, Kind::None, f::TextEncoding::Latin1, 0, -1},
      {"UTF-16 LE", "\xFF\xFE" + Utf16(text, true), {"caf\xE9", "\xFF", "Z"}, Kind::None,
       f::TextEncoding::Utf16LE, 0, -1},
      {"UTF-16 BE", "\xFE\xFF" + Utf16(text, false), {"caf\xE9", "\xFF", "Z"}, Kind::None,
       f::TextEncoding::Utf16BE, 0, -1},
      {"UTF-16 LE, a character past Latin-1", "\xFF\xFE" + Utf16(wide, true), {"A"}, Kind::NotLatin1,
       f::TextEncoding::Utf16LE, 2, 0x20AC},
      {"UTF-16 BE, a surrogate pair", "\xFE\xFF" + Utf16(pair, false), {"A"}, Kind::NotLatin1,
       f::TextEncoding::Utf16BE, 2, 0x1F600},
      {"UTF-16 LE, half a character at the end", "\xFF\xFE" + Utf16(u"A\r", true) + "B", {"A"},
       Kind::NotLatin1, f::TextEncoding::Utf16LE, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(path("t.txt"), c.bytes);
    const int n = f::FreeFile();
    ASSERT_TRUE(f::Open(path("t.txt"), f::Mode::Input, n));
    std::string line;
    for (const std::string& e : c.lines) {
      ASSERT_TRUE(f::LineInput(n, line));
      EXPECT_EQ(line, e);
    }
    EXPECT_FALSE(f::LineInput(n, line));
    EXPECT_FALSE(f::LineInput(n, line));  // and stays ended
    const f::TextFault fault = f::TextFaultOf(n);
    EXPECT_EQ(fault.kind, c.end);
    EXPECT_EQ(f::EncodingOf(n), c.encoding);
    // The encoding, line and character of a fault are compared only when reading stopped on a
    // NotLatin1 fault.
    if (c.end == Kind::NotLatin1) {
      EXPECT_EQ(fault.encoding, c.encoding);
      EXPECT_EQ(fault.line, c.line);
      EXPECT_EQ(fault.character, c.character);
    }
    f::Close(n);
  }
  EXPECT_EQ(f::EncodingName(f::TextEncoding::Utf16LE), "UTF-16 LE");
  EXPECT_EQ(f::EncodingName(f::TextEncoding::Utf16BE), "UTF-16 BE");
}

// Nothing is read without end: a device or a pipe is never read, and a file is read up
// to the limit even when it grows while it is read.
TEST_F(FilesTest, ReadsOnlyRegularFilesAndNoMoreThanTheLimit) {
  using Kind = f::TextFault::Kind;
  std::string line;
  // The FIFO lives in the scratch folder, so TearDown's remove_all deletes it.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  for (const std::string& p : {std::string("/dev/zero"), path("fifo")}) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(f::Open(p, f::Mode::Input, 1));  // a FIFO without a writer opens at once
    EXPECT_EQ(f::TextFaultOf(1).kind, Kind::NotRegular);
    EXPECT_FALSE(f::LineInput(1, line));
    EXPECT_TRUE(f::Eof(1));
    f::Close(1);
  }

  // One byte over the limit; the fault is set at open from the file's size.
  write(path("big.txt"), std::string(static_cast<std::size_t>(f::kMaxTextBytes), 'x') + "\n");
  ASSERT_TRUE(f::Open(path("big.txt"), f::Mode::Input, 1));
  EXPECT_EQ(f::TextFaultOf(1).kind, Kind::TooLong);  // known from its size, nothing read
  EXPECT_FALSE(f::LineInput(1, line));
  f::Close(1);

  write(path("grows.txt"), "A\n");
  ASSERT_TRUE(f::Open(path("grows.txt"), f::Mode::Input, 1));
  EXPECT_EQ(f::TextFaultOf(1).kind, Kind::None);
  // After the append, the file holds 2 + (kMaxTextBytes - 3) + 3 bytes, and the second "\n" sits
  // at byte kMaxTextBytes, exactly at the limit; "Z\n" lies beyond it.
  std::ofstream(path("grows.txt"), std::ios::binary | std::ios::app)
      << std::string(static_cast<std::size_t>(f::kMaxTextBytes) - 3, 'y') << "\nZ\n";
  ASSERT_TRUE(f::LineInput(1, line));
  EXPECT_EQ(line, "A");
  ASSERT_TRUE(f::LineInput(1, line));  // its line end is the last byte within the limit
  EXPECT_EQ(line.size(), static_cast<std::size_t>(f::kMaxTextBytes) - 3);
  EXPECT_FALSE(f::LineInput(1, line));  // "Z" lies past it
  EXPECT_EQ(f::TextFaultOf(1).kind, Kind::TooLong);
}

// Among the control bytes 1 to 0x1F, only tab, LF, VT, FF, CR and 0x1A count as text. 0x7F and the
// high bytes also pass, while NUL does not: its index, 2, is returned, and npos means every byte
// is text.
TEST(TextBytes, ControlCharactersThatNoEditorTypesAreNotText) {
  EXPECT_EQ(f::FirstNonTextByte("PLAIN\tTEXT \xE9\x80\xFF\x7F\x0B\x0C\x1A\r\n"), std::string::npos);
  EXPECT_EQ(f::FirstNonTextByte(std::string("AB\0C", 4)), 2u);
  for (int c = 1; c < 0x20; ++c) {
    const bool text = c == '\t' || c == '\n' || c == 0x0B || c == 0x0C || c == '\r' || c == 0x1A;
    EXPECT_EQ(f::IsTextByte(static_cast<char>(c)), text) << c;
  }
}

// The first line has 400,000 characters and ends in CR LF; the second has a million and ends in
// LF. Both come back whole.
TEST_F(FilesTest, ReadsVeryLongLines) {
  std::string fields;
  for (int i = 0; i < 200000; ++i) fields += "1 ";
  const std::string million(1'000'000, '7');
  write(path("long.txt"), fields + "\r\n" + million + "\n");
  const int n = f::FreeFile();
  ASSERT_TRUE(f::Open(path("long.txt"), f::Mode::Input, n));
  std::string line;
  ASSERT_TRUE(f::LineInput(n, line));
  EXPECT_EQ(line.size(), fields.size());
  ASSERT_TRUE(f::LineInput(n, line));
  EXPECT_EQ(line, million);
  EXPECT_TRUE(f::Eof(n));
}

// FreeFile gives the lowest unused number from 1: with 1 and 3 open it gives 2, and with 1 to 3
// open it gives 4.
TEST_F(FilesTest, FileNumbersAndOpenFailures) {
  EXPECT_EQ(f::FreeFile(), 1);
  ASSERT_TRUE(f::Open(path("a"), f::Mode::Output, 1));
  ASSERT_TRUE(f::Open(path("b"), f::Mode::Output, 3));
  EXPECT_EQ(f::FreeFile(), 2);
  ASSERT_TRUE(f::Open(path("c"), f::Mode::Output, 2));
  EXPECT_EQ(f::FreeFile(), 4);
  // A refused open leaves the file already on that number open.
  EXPECT_FALSE(f::Open(path("d"), f::Mode::Output, 2));  // number in use
  EXPECT_TRUE(f::IsOpen(2));
  f::Close(2);
  EXPECT_FALSE(f::IsOpen(2));
  EXPECT_EQ(f::FreeFile(), 2);
  f::Close(2);  // closing a closed number is harmless

  EXPECT_FALSE(f::Open(path("missing.txt"), f::Mode::Input, 5));
  EXPECT_FALSE(f::Open(path("no/such/dir/x.txt"), f::Mode::Output, 5));
  // The scratch folder itself is refused as Input, as are an empty path and file number 0.
  EXPECT_FALSE(f::Open(dir_.string(), f::Mode::Input, 5));
  EXPECT_FALSE(f::Open("", f::Mode::Input, 5));
  EXPECT_FALSE(f::Open(path("z"), f::Mode::Output, 0));
  EXPECT_FALSE(f::IsOpen(5));
  std::string line;
  // A number that is not open reads as ended and refuses both reading and writing.
  EXPECT_FALSE(f::LineInput(5, line));
  EXPECT_TRUE(f::Eof(5));
  EXPECT_FALSE(f::PrintLine(5, "x"));
}

TEST_F(FilesTest, CloseAllFlushes) {
  ASSERT_TRUE(f::Open(path("a"), f::Mode::Output, 1));
  ASSERT_TRUE(f::Open(path("b"), f::Mode::Append, 2));
  f::PrintLine(1, "A");
  f::PrintLine(2, "B");
  EXPECT_TRUE(f::CloseAllChecked());
  EXPECT_FALSE(f::IsOpen(1));
  EXPECT_FALSE(f::IsOpen(2));
  EXPECT_EQ(bytes(path("a")), "A\r\n");
  EXPECT_EQ(bytes(path("b")), "B\r\n");
  // CloseAllChecked frees every number as well as writing the files' contents.
  EXPECT_EQ(f::FreeFile(), 1);
}

TEST_F(FilesTest, WriteErrorsAreReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(f::Open("/dev/full", f::Mode::Output, 1));
  bool ok = true;
  // Up to about 1 MB, stopping at the first failed PrintLine. The failure may show at a write or
  // only at CloseChecked, and the expectation accepts either.
  for (int i = 0; i < 10000 && ok; ++i) ok = f::PrintLine(1, std::string(100, 'x'));
  EXPECT_FALSE(ok && f::CloseChecked(1));
}

TEST_F(FilesTest, BinaryIsLittleEndianByteByByte) {
  ASSERT_TRUE(f::Open(path("z.bin"), f::Mode::Binary, 1));
  EXPECT_TRUE(f::PutInt16(1, 301));
  EXPECT_TRUE(f::PutInt16(1, -2));
  EXPECT_TRUE(f::PutDouble(1, 1.0));
  EXPECT_TRUE(f::PutBytes(1, "*", 1));
  f::Close(1);
  // 301 is 0x012D, giving 2D 01; -2 in two's complement gives FE FF; the IEEE double 1.0 is
  // 3FF0000000000000, whose eight bytes are written low first; then '*'. That is 2 + 2 + 8 + 1 =
  // 13 bytes.
  EXPECT_EQ(bytes(path("z.bin")),
            std::string("\x2d\x01\xfe\xff\x00\x00\x00\x00\x00\x00\xf0\x3f*", 13));
  EXPECT_EQ(f::FileLen(path("z.bin")), 13);

  ASSERT_TRUE(f::Open(path("z.bin"), f::Mode::Binary, 1));
  std::int16_t a = 0, b = 0;
  double d = 0;
  char mark = 0;
  EXPECT_TRUE(f::GetInt16(1, a));
  EXPECT_TRUE(f::GetInt16(1, b));
  EXPECT_TRUE(f::GetDouble(1, d));
  EXPECT_TRUE(f::GetBytes(1, &mark, 1));
  EXPECT_EQ(a, 301);
  EXPECT_EQ(b, -2);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(mark, '*');
  // Only end-of-file remains, so eight bytes cannot be read.
  EXPECT_FALSE(f::GetDouble(1, d));  // a short read fails
  // Writing after reading goes on at the end.
  EXPECT_TRUE(f::PutDouble(1, -0.5));
  f::Close(1);
  // The 13 bytes plus the appended 8-byte double make 21.
  EXPECT_EQ(f::FileLen(path("z.bin")), 21);
  ASSERT_TRUE(f::Open(path("z.bin"), f::Mode::Binary, 1));
  char skip[13];
  EXPECT_TRUE(f::GetBytes(1, skip, 13));
  EXPECT_TRUE(f::GetDouble(1, d));
  EXPECT_EQ(d, -0.5);
  // A text operation on a binary file is refused.
  EXPECT_FALSE(f::PrintLine(1, "x"));
}

TEST_F(FilesTest, PathsAndFolders) {
  const std::string p = f::JoinPath(dir_.string(), "x.txt");
  EXPECT_EQ(p, path("x.txt"));
  // An empty folder returns the name unchanged, with no separator added.
  EXPECT_EQ(f::JoinPath("", "x.txt"), "x.txt");
  EXPECT_FALSE(f::Exists(p));
  // A missing file has length -1 and cannot be killed.
  EXPECT_EQ(f::FileLen(p), -1);
  EXPECT_FALSE(f::Kill(p));
  write(p, "12345");
  EXPECT_TRUE(f::Exists(p));
  EXPECT_EQ(f::FileLen(p), 5);
  EXPECT_TRUE(f::Kill(p));
  EXPECT_FALSE(f::Exists(p));
  EXPECT_FALSE(f::Exists(""));

  // The working directory is process-wide; restoring it keeps later tests from running inside a
  // folder that TearDown deletes.
  const std::string here = f::CurrentDir();
  EXPECT_TRUE(f::ChDir(dir_.string()));
  // Compared with the canonical dir_, so the check holds even when the scratch folder is reached
  // through a symbolic link.
  EXPECT_EQ(fs::path(f::CurrentDir()), fs::canonical(dir_));
  EXPECT_FALSE(f::ChDir(path("nowhere")));
  EXPECT_TRUE(f::ChDir(here));

  f::SetProgramFolder(dir_.string());
  EXPECT_EQ(f::ProgramFolder(), dir_.string());
  // An empty folder falls back to a non-empty default.
  f::SetProgramFolder("");
  EXPECT_FALSE(f::ProgramFolder().empty());

  {
    ScopedEnv e("QUELDAR_TEST_VAR", "abc");
    EXPECT_EQ(f::Environ("QUELDAR_TEST_VAR"), "abc");
  }
  // Once the ScopedEnv is gone, an unset variable reads as an empty string.
  EXPECT_EQ(f::Environ("QUELDAR_TEST_VAR"), "");
}

// TEMP is trimmed only at its ends, so its inner space stays. A TEMP that is all blanks counts as
// absent and TMPDIR is used; with both unset, which is what nullptr gives here, the standard
// library's temp directory is used.
TEST(TempFolder, TempTrimmedThenTmpdirThenTheSystemFolder) {
  {
    ScopedEnv temp("TEMP", "  /data/tmp one  ");
    ScopedEnv tmpdir("TMPDIR", "/other");
    EXPECT_EQ(f::TempFolder(), "/data/tmp one");
  }
  {
    ScopedEnv temp("TEMP", "   ");
    ScopedEnv tmpdir("TMPDIR", "/other");
    EXPECT_EQ(f::TempFolder(), "/other");
  }
  {
    ScopedEnv temp("TEMP", nullptr);
    ScopedEnv tmpdir("TMPDIR", nullptr);
    EXPECT_EQ(f::TempFolder(), fs::temp_directory_path().string());
  }
}
