// The file table the procedures use: numbered files opened for input, output, append or
// binary. Text is Latin-1, written with CR LF and read by the rules of LineInput below.
// No Qt here: the computing core uses it headless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::files {

enum class Mode { Input, Output, Append, Binary };

// Whether Open follows a symbolic link at the path. Files the program made for itself in
// a shared folder refuse: a link put there by someone else is never followed.
enum class Links { Follow, Refuse };

int FreeFile();                                      // smallest unused number from 1
// False when it cannot be opened.
bool Open(const std::string& path, Mode mode, int fileNum, Links links = Links::Follow);
bool IsOpen(int fileNum);
void Close(int fileNum);                             // flushes
void CloseAll();
// The same, reporting whether every pending write and the flush succeeded.
bool CloseChecked(int fileNum);
bool CloseAllChecked();
// Pushes pending writes to the file; false when any write since it was opened failed.
bool Flush(int fileNum);
// Text files are read by one set of rules, all of them here, so that a file saved by any
// editor reads the same wherever the program reads text:
// - A line ends in CR LF, LF or CR alone (as old Mac editors save), mixed as they come.
// - A UTF-8 byte-order mark at the start is skipped; the bytes are Latin-1 characters.
// - A file that starts with a UTF-16 byte-order mark (either byte order, as Notepad's
//   "Unicode" saves) is the text it holds, as long as every character is a Latin-1 one.
// - Only a regular file is read, and no more than kMaxTextBytes of it: a device or a pipe
//   (/dev/zero, a FIFO) could be read without end.
// A file that breaks a rule reads as if it ended there, and TextFaultOf tells why.
// Lines are not checked for bytes that are not text (see FirstNonTextByte).
bool LineInput(int fileNum, std::string& line);      // false at end of file or on error
bool Eof(int fileNum);

// Far above any problem's input file, which takes a few kilobytes.
inline constexpr long long kMaxTextBytes = 16LL * 1024 * 1024;

enum class TextEncoding { Latin1, Utf16LE, Utf16BE };
std::string_view EncodingName(TextEncoding e);  // "UTF-16 LE" as editors name it

struct TextFault {
  enum class Kind {
    None,
    NotRegular,  // a device, a pipe, a socket: found when it is opened, nothing is read
    TooLong,     // more than kMaxTextBytes
    NotLatin1,   // a UTF-16 character that is not a Latin-1 one
  };
  Kind kind = Kind::None;
  TextEncoding encoding = TextEncoding::Latin1;
  long line = 0;        // NotLatin1: the line that holds it, counted from 1
  long character = -1;  // NotLatin1: its code point; -1 for half a character at the end
};
// The rest of a file open for input as the same rules give it, whole: Latin-1 characters
// with the line ends as they stand, a byte-order mark left out. False where a rule stopped
// it (TextFaultOf says why), with what came before in text.
bool ReadText(int fileNum, std::string& text);
TextFault TextFaultOf(int fileNum);
TextEncoding EncodingOf(int fileNum);
long LinesRead(int fileNum);  // lines LineInput has given

// The first byte of a line that is no character of text (npos when there is none): NUL and
// the control characters below the blank that no editor types, that is all but the tab,
// the line ends, VT, FF and SUB (the old DOS end-of-file mark). A file holding them was
// saved in some other encoding, or is no text at all.
std::size_t FirstNonTextByte(std::string_view line);
bool IsTextByte(char c);
bool PrintLine(int fileNum, std::string_view line);  // line + CR LF; false on a write error
long LinesWritten(int fileNum);                      // lines written since it was opened

// Binary files, little-endian byte by byte.
bool PutBytes(int fileNum, const void* data, std::size_t n);
bool GetBytes(int fileNum, void* data, std::size_t n);
bool PutDouble(int fileNum, double v);
bool GetDouble(int fileNum, double& v);
bool PutInt16(int fileNum, std::int16_t v);
bool GetInt16(int fileNum, std::int16_t& v);

// Files to delete should the program be ended by SIGINT or SIGTERM: listed as they are
// made, unlisted once deleted (the name may then be another program's). Once the handler
// is installed, either signal deletes the listed files, then ends the program as the
// signal would have.
void ListForSignalDeletion(const std::string& path);
void UnlistForSignalDeletion(const std::string& path);
void InstallSignalDeletion();

bool Exists(const std::string& path);
// Creates an empty file under a name nobody holds yet. The test and the creation are one
// step, so two programs sharing a folder never both get the same name.
enum class NewFile { Created, Taken, Failed };  // Taken: the name exists already
NewFile CreateNew(const std::string& path);
// The same, and the new file opened as fileNum (output, append or binary) on the
// descriptor of that creation: the name is never looked up again, so a link swapped in
// for it afterwards is never written through. The file is listed for deletion on a
// signal (below) in the same step.
NewFile CreateNewOpen(const std::string& path, Mode mode, int fileNum);
long long FileLen(const std::string& path);          // -1 when missing
bool Kill(const std::string& path);
std::string JoinPath(const std::string& dir, const std::string& name);
std::string CurrentDir();
bool ChDir(const std::string& dir);
std::string Environ(const std::string& name);
// TEMP (trimmed), else TMPDIR, else the system's temporary folder.
std::string TempFolder();
std::string ProgramFolder();
void SetProgramFolder(const std::string& dir);       // tests point it into a scratch folder

}  // namespace platform::files
