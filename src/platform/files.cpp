/*
 * Keeps a table of open files keyed by numbers from 1 up, each held through the descriptor it was
 * opened with and read or written through an iostream on a stdio_filebuf. Text reading looks for a
 * byte-order mark on the first read, then gives Latin-1 bytes or UTF-16 code units, splits lines
 * at LF, CR or CR LF, and records a TextFault that stops all further reading on a character above
 * Latin-1, a non-regular file or more than kMaxTextBytes. Text lines are written with CR LF, and
 * binary files read and write little-endian values, seeking whenever they switch between reading
 * and writing. Paths in a fixed array are unlinked by a SIGINT/SIGTERM handler, and CreateNewOpen
 * lists each file it makes there with those signals blocked. The remaining functions wrap
 * std::filesystem and the environment.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/text.h"

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// Every file is held by the descriptor it was opened with, so a file created under a
// fresh name is written through that descriptor and never looked up by its name again.
using DescriptorBuffer = __gnu_cxx::stdio_filebuf<char>;

// Created empty by Adopt, which then points stream at buffer; it is destroyed by erasing its table
// entry.
struct OpenFile {
  std::unique_ptr<DescriptorBuffer> buffer;
  // Declared after buffer, so it is destroyed first and never outlives the buffer it reads from.
  std::iostream stream{nullptr};
  Mode mode = Mode::Input;
  // PrintLine counts a line only after both its text and the CR LF have been written.
  long linesWritten = 0;
  bool lastWasWrite = false;  // a binary file switching between reading and writing seeks
  bool failed = false;        // a write failed since it was opened
  // Reading text (LineInput).
  bool textStarted = false;   // the byte-order mark has been looked for
  // Stays Latin1 unless startText finds a UTF-16 mark; a UTF-8 mark is dropped and leaves Latin1.
  TextEncoding encoding = TextEncoding::Latin1;
  // Once kind is not None, readable returns null, so every later text read on this file fails.
  TextFault fault;
  std::string aheadBytes;     // read while looking for the mark, given out first
  std::optional<long> aheadUnit;  // a character read after a CR to see whether LF follows
  // Counts each byte once, when it leaves the stream buffer; bytes handed back from aheadBytes
  // were counted when first read.
  long long bytesRead = 0;
  // Counts lines finished by LineInput; a fault records this count plus one as its line.
  long linesRead = 0;
};

// A std::map keeps numbers in ascending order, which FreeFile relies on.
std::map<int, std::unique_ptr<OpenFile>>& table() {
  static std::map<int, std::unique_ptr<OpenFile>> t;
  return t;
}

OpenFile* find(int fileNum) {
  auto it = table().find(fileNum);
  return it == table().end() ? nullptr : it->second.get();
}

// Empty until SetProgramFolder stores a folder.
std::string& programFolder() {
  static std::string folder;
  return folder;
}

// Before writing a binary file that last read, moves the put position to where reading stopped,
// since a file stream needs a seek between reading and writing.
void toWriting(OpenFile& f) {
  if (f.mode == Mode::Binary && !f.lastWasWrite) f.stream.seekp(f.stream.tellg());
  f.lastWasWrite = true;
}

// Flushes pending writes and moves the get position to where writing stopped.
void toReading(OpenFile& f) {
  if (f.mode == Mode::Binary && f.lastWasWrite) {
    f.stream.flush();
    f.stream.seekg(f.stream.tellp());
  }
  f.lastWasWrite = false;
}

// The failed flag is never cleared, so after one failed write every later call returns false and
// CloseChecked reports failure.
bool writeRaw(OpenFile& f, const char* data, std::size_t n) {
  f.stream.write(data, static_cast<std::streamsize>(n));
  if (!f.stream.good()) f.failed = true;
  return !f.failed;
}

// Output truncates, Append always writes at the end, and Binary opens for reading and writing and
// creates the file without truncating it.
int OpenFlags(Mode mode) {
  switch (mode) {
    case Mode::Input: return O_RDONLY;
    case Mode::Output: return O_WRONLY | O_CREAT | O_TRUNC;
    case Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    case Mode::Binary: return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

// Every mode is binary, so bytes pass through untranslated; the sides here must agree with
// OpenFlags.
std::ios::openmode StreamMode(Mode mode) {
  switch (mode) {
    case Mode::Input: return std::ios::binary | std::ios::in;
    case Mode::Output: return std::ios::binary | std::ios::out;
    case Mode::Append: return std::ios::binary | std::ios::out | std::ios::app;
    case Mode::Binary: return std::ios::binary | std::ios::in | std::ios::out;
  }
  return std::ios::binary | std::ios::in;
}

// Enters an open descriptor in the table under fileNum; the table owns it from here.
bool Adopt(int fd, Mode mode, int fileNum) {
  // Each failure path closes fd, so the caller never has to.
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  auto f = std::make_unique<OpenFile>();
  f->mode = mode;
  if (mode == Mode::Input) {
    // Opened without waiting for a writer, so a FIFO cannot hold the program up; it is
    // never read, and neither is a file too long to be text the program reads.
    if (!S_ISREG(st.st_mode)) {
      // Set before any read, so readable refuses this file from its first call.
      f->fault.kind = TextFault::Kind::NotRegular;
    } else {
      if (st.st_size > kMaxTextBytes) f->fault.kind = TextFault::Kind::TooLong;
      // Clears the O_NONBLOCK that Open set, so reads of a regular file block normally.
      const int flags = fcntl(fd, F_GETFL);
      if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
  }
  f->buffer = std::make_unique<DescriptorBuffer>(fd, StreamMode(mode));
  if (!f->buffer->is_open()) {
    ::close(fd);
    return false;
  }
  f->stream.rdbuf(f->buffer.get());
  table()[fileNum] = std::move(f);
  return true;
}

}  // namespace

// Walks the sorted numbers while they run 1, 2, 3 and returns the first gap: with {1, 2, 4} open
// it gives 3, and with {2} it gives 1.
int FreeFile() {
  int n = 1;
  for (const auto& [num, file] : table()) {
    if (num != n) break;
    ++n;
  }
  return n;
}

bool Open(const std::string& path, Mode mode, int fileNum, Links links) {
  // A number already in use is refused, never replaced.
  if (fileNum < 1 || find(fileNum) || path.empty()) return false;
  int flags = OpenFlags(mode) | O_CLOEXEC;
  // O_NOFOLLOW makes the open fail when the final path component is a symbolic link.
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  if (mode == Mode::Input) flags |= O_NONBLOCK;  // a FIFO opens at once (see Adopt)
  // 0666 is used only when creating, before the process umask is applied.
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return false;
  return Adopt(fd, mode, fileNum);
}

bool IsOpen(int fileNum) { return find(fileNum) != nullptr; }

bool CloseChecked(int fileNum) {
  auto it = table().find(fileNum);
  // Closing a number that is not open counts as success.
  if (it == table().end()) return true;
  OpenFile& f = *it->second;
  bool ok = !f.failed;
  if (f.mode != Mode::Input) {
    f.stream.flush();
    ok = ok && f.stream.good();
  }
  // close() is evaluated before ok, so the descriptor is closed even after an earlier failure.
  ok = f.buffer->close() != nullptr && ok;
  table().erase(it);
  return ok;
}

void Close(int fileNum) { CloseChecked(fileNum); }

// An input file never has failed set, so it returns true.
bool Flush(int fileNum) {
  OpenFile* f = find(fileNum);
  if (!f) return false;
  if (f->mode != Mode::Input) {
    f->stream.flush();
    if (!f->stream.good()) f->failed = true;
  }
  return !f->failed;
}

bool CloseAllChecked() {
  bool ok = true;
  while (!table().empty()) ok = CloseChecked(table().begin()->first) && ok;
  return ok;
}

void CloseAll() { CloseAllChecked(); }

namespace {

// Both markers are negative, so a test for a value below zero catches either.
constexpr long kEnd = -1;   // the end of the file
constexpr long kStop = -2;  // a fault was found; it is in the file's TextFault

// The next byte, counted against the limit.
long nextByte(OpenFile& f) {
  // Bytes held back by startText come first and are not counted again.
  if (!f.aheadBytes.empty()) {
    const auto b = static_cast<unsigned char>(f.aheadBytes.front());
    f.aheadBytes.erase(0, 1);
    return b;
  }
  std::streambuf* in = f.stream.rdbuf();
  const int c = in->sgetc();
  if (c == std::char_traits<char>::eof()) return kEnd;
  // sgetc only peeks, and the limit is checked only when another byte exists, so a file of exactly
  // kMaxTextBytes reads to its end without a fault.
  if (f.bytesRead >= kMaxTextBytes) {
    f.fault.kind = TextFault::Kind::TooLong;
    return kStop;
  }
  in->sbumpc();
  ++f.bytesRead;
  return static_cast<unsigned char>(c);
}

// Reads up to three bytes: EF BB BF is dropped, FF FE selects UTF-16 LE, and FE FF selects UTF-16
// BE; any other start, or a shorter file, is left whole in aheadBytes.
void startText(OpenFile& f) {
  f.textStarted = true;
  std::string head;
  for (int i = 0; i < 3; ++i) {
    const long b = nextByte(f);
    if (b < 0) break;
    head.push_back(static_cast<char>(b));
  }
  if (head.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    head.erase(0, 3);
  } else if (head.compare(0, 2, "\xFF\xFE") == 0) {
    f.encoding = TextEncoding::Utf16LE;
    head.erase(0, 2);
  } else if (head.compare(0, 2, "\xFE\xFF") == 0) {
    f.encoding = TextEncoding::Utf16BE;
    head.erase(0, 2);
  }
  f.aheadBytes = head;
}

// The line is one-based: the line being read when the fault was found.
void notLatin1(OpenFile& f, long character) {
  f.fault.kind = TextFault::Kind::NotLatin1;
  f.fault.line = f.linesRead + 1;
  f.fault.character = character;
}

// The next character's code: a byte, or a UTF-16 code unit.
long nextUnit(OpenFile& f) {
  if (f.aheadUnit) {
    const long u = *f.aheadUnit;
    f.aheadUnit.reset();
    return u;
  }
  const long b0 = nextByte(f);
  // In Latin-1 each byte is one unit, and kEnd or kStop passes straight through.
  if (f.encoding == TextEncoding::Latin1 || b0 < 0) return b0;
  const long b1 = nextByte(f);
  if (b1 == kStop) return kStop;
  // An odd trailing byte in UTF-16 is recorded as NotLatin1 with character -1.
  if (b1 == kEnd) {
    notLatin1(f, -1);
    return kStop;
  }
  // The bytes 41 00 in LE, or 00 41 in BE, both give 0x0041.
  return f.encoding == TextEncoding::Utf16LE ? b0 | (b1 << 8) : (b0 << 8) | b1;
}

// A file open for input, ready to give text: null where it is not open for input or a
// reading rule already stopped it.
OpenFile* readable(int fileNum) {
  OpenFile* f = find(fileNum);
  // Binary files are accepted as well as input files.
  if (!f || f->mode == Mode::Output || f->mode == Mode::Append) return nullptr;
  toReading(*f);
  if (f->fault.kind != TextFault::Kind::None) return nullptr;
  if (!f->textStarted) startText(*f);
  return f;
}

// A unit above Latin-1 stops the reading; the first half of a surrogate pair names the
// whole character.
void stopAt(OpenFile& f, long u) {
  long character = u;
  // A high surrogate takes the next unit; if that is a low surrogate, D83D DE00 gives 0x10000 +
  // (0x3D << 10) + 0x200 = 0x1F600, and otherwise the high unit itself is reported.
  if (u >= 0xD800 && u <= 0xDBFF) {
    const long low = nextUnit(f);
    if (low >= 0xDC00 && low <= 0xDFFF) character = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
  }
  notLatin1(f, character);
}

}  // namespace

// Returns false only when nothing is left, so "a\n" gives the line "a" and then false, and "a"
// with no newline also gives "a" first.
bool LineInput(int fileNum, std::string& line) {
  line.clear();
  OpenFile* f = readable(fileNum);
  if (!f) return false;
  long u = nextUnit(*f);
  if (u < 0) return false;
  for (;; u = nextUnit(*f)) {
    if (u == kStop) return false;
    if (u == kEnd || u == '\n') break;
    if (u == '\r') {
      ++f->linesRead;  // whole: a fault found looking past it lies in the next line
      const long next = nextUnit(*f);
      // Any unit other than LF, including kEnd or kStop, is kept for the next call.
      if (next != '\n') f->aheadUnit = next;
      return true;
    }
    if (u > 0xFF) {
      stopAt(*f, u);
      return false;
    }
    line.push_back(static_cast<char>(u));
  }
  ++f->linesRead;
  return true;
}

// Reads the rest of the file and keeps line endings as they are; linesRead does not change.
bool ReadText(int fileNum, std::string& text) {
  text.clear();
  OpenFile* f = readable(fileNum);
  if (!f) return false;
  for (;;) {
    const long u = nextUnit(*f);
    if (u == kEnd) return true;
    if (u == kStop) return false;
    if (u > 0xFF) {
      stopAt(*f, u);
      return false;
    }
    text.push_back(static_cast<char>(u));
  }
}

bool Eof(int fileNum) {
  OpenFile* f = readable(fileNum);
  if (!f) return true;
  // A unit held after a CR counts as the end only if it was kEnd or kStop.
  if (f->aheadUnit) return *f->aheadUnit < 0;
  if (!f->aheadBytes.empty()) return false;
  // Peeks without consuming; a file that is not readable counts as ended above.
  return f->stream.rdbuf()->sgetc() == std::char_traits<char>::eof();
}

std::string_view EncodingName(TextEncoding e) {
  switch (e) {
    case TextEncoding::Latin1: return "Latin-1";
    case TextEncoding::Utf16LE: return "UTF-16 LE";
    case TextEncoding::Utf16BE: return "UTF-16 BE";
  }
  return "";
}

// Copies the stored fault and adds the file's encoding; a number that is not open gives a default
// TextFault.
TextFault TextFaultOf(int fileNum) {
  const OpenFile* f = find(fileNum);
  if (!f) return {};
  TextFault fault = f->fault;
  fault.encoding = f->encoding;
  return fault;
}

TextEncoding EncodingOf(int fileNum) {
  const OpenFile* f = find(fileNum);
  return f ? f->encoding : TextEncoding::Latin1;
}

long LinesRead(int fileNum) {
  const OpenFile* f = find(fileNum);
  return f ? f->linesRead : 0;
}

// Only control bytes other than tab, LF, VT, FF, CR and 0x1A are non-text; 0x7F and every byte
// from 0x80 up count as text.
bool IsTextByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x20 || b == '\t' || b == '\n' || b == 0x0B || b == 0x0C || b == '\r' || b == 0x1A;
}

// Gives npos when every byte is text, an empty line included.
std::size_t FirstNonTextByte(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!IsTextByte(line[i])) return i;
  }
  return std::string_view::npos;
}

bool PrintLine(int fileNum, std::string_view line) {
  OpenFile* f = find(fileNum);
  // Input and Binary files are refused; the bytes are written unchanged, followed by CR LF.
  if (!f || f->mode == Mode::Input || f->mode == Mode::Binary) return false;
  if (!writeRaw(*f, line.data(), line.size()) || !writeRaw(*f, "\r\n", 2)) return false;
  ++f->linesWritten;
  return true;
}

long LinesWritten(int fileNum) {
  OpenFile* f = find(fileNum);
  return f ? f->linesWritten : 0;
}

bool PutBytes(int fileNum, const void* data, std::size_t n) {
  OpenFile* f = find(fileNum);
  if (!f || f->mode != Mode::Binary) return false;
  toWriting(*f);
  return writeRaw(*f, static_cast<const char*>(data), n);
}

bool GetBytes(int fileNum, void* data, std::size_t n) {
  OpenFile* f = find(fileNum);
  if (!f || f->mode != Mode::Binary) return false;
  toReading(*f);
  f->stream.read(static_cast<char*>(data), static_cast<std::streamsize>(n));
  // After a short read the stream state is cleared so later reads can go on; the bytes that were
  // read stay in data and the position has moved past them.
  if (static_cast<std::size_t>(f->stream.gcount()) != n) {
    f->stream.clear();
    return false;
  }
  return true;
}

bool PutDouble(int fileNum, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  unsigned char b[8];
  // Writes little-endian whatever the host order: 1.0, with bits 0x3FF0000000000000, is written as
  // six 00 bytes, then F0 and 3F.
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
  return PutBytes(fileNum, b, 8);
}

bool GetDouble(int fileNum, double& v) {
  unsigned char b[8];
  if (!GetBytes(fileNum, b, 8)) return false;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(b[i]) << (8 * i);
  std::memcpy(&v, &bits, sizeof v);
  return true;
}

bool PutInt16(int fileNum, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  const unsigned char b[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
  return PutBytes(fileNum, b, 2);
}

bool GetInt16(int fileNum, std::int16_t& v) {
  unsigned char b[2];
  if (!GetBytes(fileNum, b, 2)) return false;
  // The bytes FF FF give 0xFFFF and then -1.
  v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
  return true;
}

namespace {

// Read by a signal handler: fixed storage, each name written whole before its slot is
// counted or its first byte set, and only unlink() in the handler.
constexpr int kSignalSlots = 64;
// Paths this long or longer are never listed.
constexpr std::size_t kSignalPathMax = 4096;
char gSignalPaths[kSignalSlots][kSignalPathMax];
// Counts slots ever used; a cleared slot keeps its place, with its first byte 0, until it is
// reused.
volatile std::sig_atomic_t gSignalCount = 0;

// Unlinks every listed path, then restores the default action and raises the signal again, so the
// process ends as that signal would have ended it.
void DeleteListedAndEnd(int sig) {
  for (int i = 0; i < gSignalCount; ++i)
    if (gSignalPaths[i][0] != 0) ::unlink(gSignalPaths[i]);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

void ListForSignalDeletion(const std::string& path) {
  // Duplicates are skipped, the first cleared slot is reused, and nothing is listed once all 64
  // slots hold names.
  if (path.empty() || path.size() >= kSignalPathMax) return;
  for (int i = 0; i < gSignalCount; ++i)
    if (gSignalPaths[i][0] != 0 && path == gSignalPaths[i]) return;
  int slot = 0;
  while (slot < gSignalCount && gSignalPaths[slot][0] != 0) ++slot;
  if (slot == kSignalSlots) return;
  char* p = gSignalPaths[slot];
  // The tail and terminator are written first and the first byte last, so the handler sees either
  // an empty slot or a whole name.
  std::memcpy(p + 1, path.data() + 1, path.size() - 1);
  p[path.size()] = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  p[0] = path[0];
  std::atomic_signal_fence(std::memory_order_seq_cst);
  // The count grows only after the name is complete.
  if (slot == gSignalCount) gSignalCount = slot + 1;
}

// A slot is cleared by zeroing its first byte, which the handler skips.
void UnlistForSignalDeletion(const std::string& path) {
  for (int i = 0; i < gSignalCount; ++i)
    if (gSignalPaths[i][0] != 0 && path == gSignalPaths[i]) gSignalPaths[i][0] = 0;
}

void InstallSignalDeletion() {
  struct sigaction sa {};
  sa.sa_handler = DeleteListedAndEnd;
  sigemptyset(&sa.sa_mask);
  // Each of the two signals is blocked while the handler runs for either one.
  sigaddset(&sa.sa_mask, SIGINT);
  sigaddset(&sa.sa_mask, SIGTERM);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  // Errors count as the path not existing.
  return !path.empty() && fs::exists(path, ec);
}

// Creates and closes the file at once; Taken means the name was already in use.
NewFile CreateNew(const std::string& path) {
  if (path.empty()) return NewFile::Failed;
  // Exclusive creation, failing on a name that exists (a dangling link included).
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
  return ::close(fd) == 0 ? NewFile::Created : NewFile::Failed;
}

NewFile CreateNewOpen(const std::string& path, Mode mode, int fileNum) {
  if (path.empty() || fileNum < 1 || find(fileNum) || mode == Mode::Input) return NewFile::Failed;
  // The file is listed for deletion on a signal in the same step as it is made: a
  // signal never finds it made and not listed.
  sigset_t block, previous;
  sigemptyset(&block);
  sigaddset(&block, SIGINT);
  sigaddset(&block, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &block, &previous);
  const int fd = ::open(path.c_str(), OpenFlags(mode) | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  // errno is saved before pthread_sigmask can change it.
  const int openError = errno;
  if (fd >= 0) ListForSignalDeletion(path);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (fd < 0) return openError == EEXIST ? NewFile::Taken : NewFile::Failed;
  return Adopt(fd, mode, fileNum) ? NewFile::Created : NewFile::Failed;
}

long long FileLen(const std::string& path) {
  std::error_code ec;
  const auto n = fs::file_size(path, ec);
  // Returns -1 on any error, such as a missing path or a directory.
  return ec ? -1 : static_cast<long long>(n);
}

bool Kill(const std::string& path) {
  std::error_code ec;
  // Returns false when nothing was removed.
  return fs::remove(path, ec) && !ec;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  // Under operator/, an absolute name replaces dir: "/a" joined with "/b" gives "/b".
  return (fs::path(dir) / name).string();
}

std::string CurrentDir() {
  std::error_code ec;
  auto p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

bool ChDir(const std::string& dir) {
  std::error_code ec;
  fs::current_path(dir, ec);
  return !ec;
}

std::string Environ(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? std::string(v) : std::string();
}

std::string TempFolder() {
  // TEMP is trimmed and TMPDIR is not; after these come temp_directory_path and then "/tmp".
  std::string t = text::Trim(Environ("TEMP"));
  if (!t.empty()) return t;
  t = Environ("TMPDIR");
  if (!t.empty()) return t;
  std::error_code ec;
  auto p = fs::temp_directory_path(ec);
  return ec ? std::string("/tmp") : p.string();
}

std::string ProgramFolder() {
  // A folder set with SetProgramFolder wins; otherwise the result is the executable's folder from
  // /proc/self/exe, or else the current directory. The result is worked out again on each call.
  if (!programFolder().empty()) return programFolder();
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path().string();
  return CurrentDir();
}

void SetProgramFolder(const std::string& dir) { programFolder() = dir; }

}  // namespace platform::files
