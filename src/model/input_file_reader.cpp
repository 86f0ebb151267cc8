// Reader of the input data file. Every value is stored in its variable before it is
// tested, and the first fault ends the reading with a message box that quotes the line.

#include <cstdio>
#include <string>
#include <string_view>

#include "model/input_file.h"
#include "model/input_rules.h"
#include "model/problem.h"
#include "model/problem_data.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace text = platform::text;
namespace files = platform::files;

namespace {

// ReadDataLine splits a line into at most this many fields and ignores whatever follows the
// twentieth; NumFields and HasField never look past it either.
constexpr int kMaxFields = 20;
constexpr int kExclamationOK = 48;

// Thrown once a fault has been reported; unwinds to ReadInputDataFile, which closes the
// file. Never leaves the reader.
struct StopReading {};

// The section the data-error message names.
std::string Section;

// A line ReadDataLine stopped at because it holds bytes that are not text.
struct NonTextLine {
  // Set only by ReadDataLine, and only when the line really holds a non-text byte, so
  // ReportNonTextLine can index that byte.
  bool found = false;
  std::string raw;
  // Taken from files::LinesRead right after the line was read, so it counts every line, including
  // skipped blank and "(" lines.
  long number = 0;  // counted from 1
};
NonTextLine NonText;

// The message names the Section last set and quotes the whole InputLine. Its title is the
// TextBuffer2 set by ReadInputDataFile. The throw means no caller ever continues after a Check
// fails, which is why functions such as SurfaceSoilSide may end with this call and return nothing.
[[noreturn]] void DataError() {
  TextBuffer = "Error detected while attempting to process " + Section + NewLine +
               "Current input line is:" + NewLine + NewLine + InputLine + NewLine + NewLine +
               "Unable to continue.";
  platform::MsgBox(TextBuffer, kExclamationOK, TextBuffer2);
  throw StopReading{};
}

// For faults that a section name would not describe. It uses its own first line and a fixed title
// in place of Section and TextBuffer2.
[[noreturn]] void InputDataError(const std::string& firstLine) {
  TextBuffer = firstLine + NewLine + "Current input line is:" + NewLine + NewLine + InputLine +
               NewLine + NewLine + "Unable to continue.";
  platform::MsgBox(TextBuffer, kExclamationOK, "INPUT DATA ERRORS");
  throw StopReading{};
}

// The closing words shared by every text-fault message; kSaveAsAnsi goes before it in the two
// encoding cases.
const std::string kUnable = NewLine + NewLine + "     Unable to continue.";
const std::string kSaveAsAnsi = NewLine + NewLine + "Save the file as ANSI (Latin-1) text and open it again.";

// A file the reading rules refuse, or stopped in, says why, not what section it reached.
void ReportTextFault(const files::TextFault& fault) {
  using Kind = files::TextFault::Kind;
  // Each case writes its own TextBuffer and title. Kind::None shows nothing, so callers may pass
  // any fault unchecked.
  const std::string file = "File:  " + InputFileName + "  ";
  switch (fault.kind) {
    case Kind::None: return;
    case Kind::NotRegular:
      TextBuffer = file + "is not a regular file (a device or a pipe)," + NewLine +
                   "so it is not read as an input file." + kUnable;
      platform::MsgBox(TextBuffer, kExclamationOK, "NOT AN INPUT FILE");
      return;
    case Kind::TooLong:
      // Integer division shows the limit in whole megabytes, rounded down.
      TextBuffer = file + "is longer than " + std::to_string(files::kMaxTextBytes / (1024 * 1024)) +
                   " MB," + NewLine + "far longer than any input file." + kUnable;
      platform::MsgBox(TextBuffer, kExclamationOK, "INPUT FILE TOO LONG");
      return;
    case Kind::NotLatin1: {
      const std::string encoding(files::EncodingName(fault.encoding));
      // A negative character is the case where the file stops part way through a multi-byte
      // character, so there is no code point or line to show.
      if (fault.character < 0) {
        TextBuffer = file + "is saved as " + encoding + "," + NewLine +
                     "and it ends in the middle of a character.";
      } else {
        // Room for "U+" and the hex digits of any long. %04lX pads to at least four digits, so a
        // value of 233 prints as U+00E9.
        char code[24];
        std::snprintf(code, sizeof code, "U+%04lX", fault.character);
        TextBuffer = file + "is saved as " + encoding + ", and line " + std::to_string(fault.line) +
                     NewLine + "holds a character (" + code + ") that an input file cannot hold.";
      }
      TextBuffer += kSaveAsAnsi + kUnable;
      platform::MsgBox(TextBuffer, kExclamationOK, "INPUT FILE IN UNICODE");
      return;
    }
  }
}

// Bytes that are not text are shown as "?"; a long line is cut.
void ReportNonTextLine() {
  // Longest part of the raw line quoted in the message.
  constexpr std::size_t kShown = 80;
  // Located in the full raw line, so the reported byte value is right even when that byte lies
  // past the 80 quoted characters.
  const std::size_t first = files::FirstNonTextByte(NonText.raw);
  std::string shown = NonText.raw.substr(0, kShown);
  for (char& c : shown) {
    // Only the quoted copy is changed; NonText.raw keeps the real bytes for the number shown
    // above.
    if (!files::IsTextByte(c)) c = '?';
  }
  // Marks a line that was cut at kShown characters.
  if (NonText.raw.size() > kShown) shown += " ...";
  TextBuffer = "File:  " + InputFileName + "  holds bytes that are not text" + NewLine +
               "in line " + std::to_string(NonText.number) + " (the first is character " +
               std::to_string(static_cast<unsigned char>(NonText.raw[first])) + ", shown here as ?):" +
               NewLine + NewLine + shown + kSaveAsAnsi + kUnable;
  platform::MsgBox(TextBuffer, kExclamationOK, "INPUT FILE NOT TEXT");
}

// The next significant line; the end of the file ends the reading as incomplete, and a
// line or a file the reading rules refuse ends it with the reason.
void NextLine() {
  // ReadDataLine sets AbortRun for three reasons, told apart in this order. A non-text line comes
  // first, then a fault the file reader recorded, and otherwise the plain end of the file,
  // reported as an incomplete file.
  ReadDataLine();
  if (AbortRun != 0) {
    const files::TextFault fault = files::TextFaultOf(InFileNum);
    if (NonText.found) {
      ReportNonTextLine();
    } else if (fault.kind != files::TextFault::Kind::None) {
      ReportTextFault(fault);
    } else {
      TextBuffer = "File:  " + InputFileName + "  is incomplete." + kUnable;
      platform::MsgBox(TextBuffer, kExclamationOK, "INCOMPLETE INPUT FILE!");
    }
    // Every branch has shown its message, so the reading ends here whatever the reason.
    throw StopReading{};
  }
}

// Counts consecutive fields from the first whose start column is set. ReadDataLine clears all
// twenty first, so "WAL 10 5 " gives 3.
int NumFields() {
  int n = 0;
  while (n < kMaxFields && FieldPos(n + 1, 1) != 0) ++n;
  return n;
}

// The range test keeps FieldPos from being indexed outside 1..20, so callers may ask about any
// field number.
bool HasField(int k) { return k >= 1 && k <= kMaxFields && FieldPos(k, 1) != 0; }

void RequireFields(int n) {
  if (NumFields() < n) DataError();
}

// FieldPos holds 1-based inclusive columns, so a field in columns 5..7 becomes substr(4, 3). The
// view points into InputLine and is only good until the next NextLine replaces it.
std::string_view FieldText(int k) {
  if (!HasField(k)) DataError();
  const std::size_t first = static_cast<std::size_t>(FieldPos(k, 1));
  const std::size_t last = static_cast<std::size_t>(FieldPos(k, 2));
  return std::string_view(InputLine).substr(first - 1, last - first + 1);
}

// Fields are runs of at least one non-blank character, so front() always exists.
char FirstLetter(int k) { return FieldText(k).front(); }

// A prefix test on the whole line: "WALL" and "WAL" both pass "WAL". A line shorter than the
// keyword fails because substr clamps to the shorter length.
bool LineStartsWith(std::string_view keyword) {
  return std::string_view(InputLine).substr(0, keyword.size()) == keyword;
}

// A field named as a value: missing or not numeric is a data error.
double Value(int k) {
  // The text is stored only after IsNumeric accepts it; anything else stops the reading.
  const std::string_view t = FieldText(k);
  if (!text::IsNumeric(t)) DataError();
  return text::Val(t);
}

// A count field: the nearest integer, halves to even. A value outside the 16-bit range is
// outside every limit, so it is refused before it is narrowed.
int Count(int k) {
  // The range test on the double comes before rounding, so no value reaches RoundCount that a
  // 16-bit count could not hold. A NaN fails the negated test as well.
  const double v = Value(k);
  if (!(v > -32769.0 && v < 32768.0)) DataError();
  const long n = text::RoundCount(v);
  // A value such as 32767.6 passes the first test but rounds to 32768, so it is refused here.
  if (n < -32768 || n > 32767) DataError();
  return static_cast<int>(n);
}

// The Check calls after each assignment follow the file's rule: the value is stored first, then
// tested.
void Check(bool ok) {
  if (!ok) DataError();
}

// ---- side words ----

struct SideChoice {
  // Index into the side-1/side-2 arrays: 1 for R and B, 2 for L.
  int side = 1;        // the side the line's data are read into
  // The reader fills side 1 and then copies it over side 2.
  bool both = false;   // side word B: copy side 1 to side 2 afterwards
  // A left-side line is always the last line of its section.
  bool left = false;   // side word L
};

// Surface and soil lines: the right side comes first, the left side needs the right.
SideChoice SurfaceSoilSide(int k, int rightCount, int leftCount) {
  // R is accepted only before any side has data. L is accepted only after R and before any L. B is
  // accepted only as the first line. So a section is R then L, or B alone; a repeated R, or an L
  // first, stops the reading.
  const char c = FirstLetter(k);
  if (c == 'R' && rightCount == 0) return {1, false, false};
  if (c == 'L' && rightCount != 0 && leftCount == 0) return {2, false, true};
  if (c == 'B' && rightCount == 0 && leftCount == 0) return {1, true, false};
  DataError();
}

// Vertical surcharge lines: each side is optional. Unless the kind may come in either
// order, a right-side line after the left side's is out of order.
SideChoice SurchargeSide(int k, int rightCount, int leftCount, bool eitherOrder) {
  // L is accepted whenever the left side is still empty. R is accepted only before any R, and only
  // before L unless eitherOrder is set. So a ramp may be L then R, while line loads given L then R
  // stop the reading.
  const char c = FirstLetter(k);
  if (c == 'R' && rightCount == 0 && (eitherOrder || leftCount == 0)) return {1, false, false};
  if (c == 'L' && leftCount == 0) return {2, false, true};
  if (c == 'B' && rightCount == 0 && leftCount == 0) return {1, true, false};
  DataError();
}

// ---- sections ----

void ReadHeadingLines() {
  // The control line's check and the other checks that follow all read what this leaves in
  // InputLine.
  NextLine();
  // Heading lines begin with an apostrophe and are kept whole, apostrophe included. The first line
  // without one is left in InputLine for ReadControlLine. front() is safe because every
  // significant line has at least one character before the appended blank.
  while (InputLine.front() == '\'') {
    ++NumHeadingLines;
    // The count is raised before the test, so a fifth heading line stops the reading before it is
    // stored.
    if (NumHeadingLines > 4) InputDataError("Number of HEADING LINES is greater than 4.");
    HeadingLines(NumHeadingLines) = InputLine;
    NextLine();
  }
  if (NumHeadingLines == 0) InputDataError("At least one HEADING LINE is required.");
}

void ReadControlLine() {
  // Works on the line ReadHeadingLines stopped at; no new line is read here.
  Section = "CONTROL DATA";
  RequireFields(3);
  Check(InputLine.front() == 'C');
  switch (FirstLetter(2)) {
    case 'C': WallType = "C"; break;
    case 'A': WallType = "A"; break;
    default: DataError();
  }
  switch (FirstLetter(3)) {
    case 'D': RunMode = "D"; break;
    case 'A': RunMode = "A"; break;
    default: DataError();
  }
  // In design mode the defaults are 1.0 and 1.5. One factor sets both: "C C D 1.3" gives 1.3 and
  // 1.3, and "C C D 1.3 1.6" gives 1.3 and 1.6.
  if (RunMode == "D") {
    FSActive = 1.0;
    FSPassive = 1.5;
    if (HasField(4)) {
      FSActive = Value(4);
      Check(input_rules::FactorOfSafetyValid(FSActive));
      FSPassive = FSActive;
      if (HasField(5)) {
        FSPassive = Value(5);
        Check(input_rules::FactorOfSafetyValid(FSPassive));
      }
    }
  } else {
    // In analysis mode only the active factor may be given. AnalysisFSOption becomes 2 when it is,
    // and FSPassive is left as it was.
    AnalysisFSOption = 1;
    if (HasField(4)) {
      FSActive = Value(4);
      Check(input_rules::FactorOfSafetyValid(FSActive));
      AnalysisFSOption = 2;
    }
  }
}

void ReadWallLine() {
  Section = "WALL DATA";
  NextLine();
  const bool anchored = WallType == "A";
  const bool analysis = RunMode == "A";
  // The count depends on the wall type and mode. An anchored wall in analysis mode needs WAL, top,
  // anchor, bottom, modulus and inertia, which is 6 fields; a cantilever in design mode needs only
  // WAL and top, which is 2.
  RequireFields(analysis ? (anchored ? 6 : 5) : (anchored ? 3 : 2));
  Check(LineStartsWith("WAL"));
  WallTopElev = Value(2);
  // k moves through the optional fields in order, so each value's field number depends on which
  // fields come before it.
  int k = 3;
  if (anchored) {
    AnchorElev = Value(k++);
    Check(input_rules::AnchorNotAboveWallTop(AnchorElev, WallTopElev));
  }
  if (analysis) {
    WallBottomElev = Value(k++);
    Check(input_rules::WallBottomBelow(WallBottomElev, WallTopElev));
    // Only an anchored wall has an anchor elevation to compare with.
    if (anchored) Check(input_rules::WallBottomBelow(WallBottomElev, AnchorElev));
    WallModulusE = Value(k++);
    Check(input_rules::WallStiffnessValid(WallModulusE));
    WallInertia = Value(k++);
    Check(input_rules::WallStiffnessValid(WallInertia));
  }
}

// Each pass reads one SU line and its extra point lines. After R the loop reads the L line that
// must follow; a B or L line ends the section.
void ReadSurfaceSection() {
  Section = "SOIL SURFACE DATA";
  NextLine();
  for (;;) {
    RequireFields(5);
    Check(LineStartsWith("SU"));
    const SideChoice s = SurfaceSoilSide(2, NumSurfacePoints(1), NumSurfacePoints(2));
    const int side = s.side;
    // The number of points also tells how many point lines follow, one for each point after the
    // first, with 2 fields each.
    NumSurfacePoints(side) = Count(3);
    Check(input_rules::SurfacePointCountValid(NumSurfacePoints(side)));
    SurfaceDist(side, 1) = Value(4);
    Check(input_rules::DistanceValid(SurfaceDist(side, 1)));
    SurfaceElev(side, 1) = Value(5);
    Check(input_rules::SurfaceNotAboveWallTop(SurfaceElev(side, 1), WallTopElev));
    for (int p = 2; p <= NumSurfacePoints(side); ++p) {
      NextLine();
      RequireFields(2);
      SurfaceDist(side, p) = Value(1);
      // Distances must increase from point to point; elevations are not tested after the first
      // point.
      Check(input_rules::DistanceIncreases(SurfaceDist(side, p), SurfaceDist(side, p - 1)));
      SurfaceElev(side, p) = Value(2);
    }
    // Side word B copies the points just read into side 2, so later checks can use both sides'
    // first points.
    if (s.both) {
      NumSurfacePoints(2) = NumSurfacePoints(1);
      for (int p = 1; p <= NumSurfacePoints(1); ++p) {
        SurfaceDist(2, p) = SurfaceDist(1, p);
        SurfaceElev(2, p) = SurfaceElev(1, p);
      }
    }
    if (s.both || s.left) return;
    NextLine();  // the left side is required after the right
  }
}

// Runs after the surface section and before the soil section, so both sides' first surface
// elevations exist. Design mode reads no wall bottom and skips the test.
void CheckWallBottomBelowSurface() {
  if (RunMode != "A") return;
  if (input_rules::WallBottomBelowSurfaces(WallBottomElev, SurfaceElev(1, 1), SurfaceElev(2, 1))) return;
  TextBuffer = "WALL BOTTOM ELEVATION AND SOIL SURFACE ELEVATIONS" + NewLine +
               "     ARE INCONSISTENT." + NewLine + NewLine + "  Unable to continue.";
  platform::MsgBox(TextBuffer, kExclamationOK, "INPUT DATA ERRORS");
  throw StopReading{};
}

// An optional factor of safety: >= 0, 0 when the field is absent.
double OptionalFactor(int k) {
  // An absent factor is stored as 0. The checks after each call accept that 0 through
  // OptionalFactorOfSafetyValid.
  if (!HasField(k)) return 0;
  return Value(k);
}

// Every layer but the last needs 8 fields, the last 7 and 8 being the layer's bottom elevation and
// slope. The last layer needs 6. Its optional factors then take the next two fields, so with two
// layers they are 9 and 10 on the first line and 7 and 8 on the second.
void ReadStrengthLayers(int side) {
  const int n = NumSoilLayers(side);
  for (int l = 1; l <= n; ++l) {
    NextLine();
    const bool last = l == n;
    RequireFields(last ? 6 : 8);
    LayerSatUnitWeight(side, l) = Value(1);
    Check(input_rules::UnitWeightValid(LayerSatUnitWeight(side, l)));
    LayerMoistUnitWeight(side, l) = Value(2);
    Check(input_rules::UnitWeightValid(LayerMoistUnitWeight(side, l)));
    LayerPhi(side, l) = Value(3);
    Check(input_rules::FrictionAngleValid(LayerPhi(side, l)));
    LayerCohesion(side, l) = Value(4);
    Check(input_rules::CohesionValid(LayerCohesion(side, l)));
    Check(input_rules::SoilHasStrength(LayerPhi(side, l), LayerCohesion(side, l)));
    LayerWallFriction(side, l) = Value(5);
    Check(input_rules::WallFrictionValid(LayerWallFriction(side, l), LayerPhi(side, l)));
    LayerAdhesion(side, l) = Value(6);
    Check(input_rules::AdhesionValid(LayerAdhesion(side, l), LayerCohesion(side, l)));
    if (!last) {
      LayerBottomElev(side, l) = Value(7);
      // Bottom elevations must fall from layer to layer; the first layer's bottom has no earlier
      // one to compare with.
      if (l >= 2) Check(input_rules::ElevationFalls(LayerBottomElev(side, l), LayerBottomElev(side, l - 1)));
      LayerBottomSlope(side, l) = Value(8);
    }
    const int fsField = last ? 7 : 9;
    LayerFSActive(side, l) = OptionalFactor(fsField);
    Check(input_rules::OptionalFactorOfSafetyValid(LayerFSActive(side, l)));
    LayerFSPassive(side, l) = OptionalFactor(fsField + 1);
    Check(input_rules::OptionalFactorOfSafetyValid(LayerFSPassive(side, l)));
  }
}

// Same layout with Ka and Kp in place of the strength values: 5 fields for upper layers, 4 for the
// last, and no slope or factors.
void ReadCoefficientLayers(int side) {
  const int n = NumSoilLayers(side);
  for (int l = 1; l <= n; ++l) {
    NextLine();
    const bool last = l == n;
    RequireFields(last ? 4 : 5);
    LayerSatUnitWeight(side, l) = Value(1);
    Check(input_rules::UnitWeightValid(LayerSatUnitWeight(side, l)));
    LayerMoistUnitWeight(side, l) = Value(2);
    Check(input_rules::UnitWeightValid(LayerMoistUnitWeight(side, l)));
    LayerKa(side, l) = Value(3);
    Check(input_rules::PressureCoefficientValid(LayerKa(side, l)));
    LayerKp(side, l) = Value(4);
    Check(input_rules::PressureCoefficientValid(LayerKp(side, l)));
    if (!last) {
      LayerBottomElev(side, l) = Value(5);
      if (l >= 2) Check(input_rules::ElevationFalls(LayerBottomElev(side, l), LayerBottomElev(side, l - 1)));
    }
  }
}

// Copies only the arrays that belong to side 1's data type, with the last layer's bottom elevation
// already set by ReadSoilSection.
void CopySoilToLeftSide() {
  SoilDataType(2) = SoilDataType(1);
  NumSoilLayers(2) = NumSoilLayers(1);
  SideFSActive(2) = SideFSActive(1);
  SideFSPassive(2) = SideFSPassive(1);
  for (int l = 1; l <= NumSoilLayers(1); ++l) {
    LayerSatUnitWeight(2, l) = LayerSatUnitWeight(1, l);
    LayerMoistUnitWeight(2, l) = LayerMoistUnitWeight(1, l);
    LayerBottomElev(2, l) = LayerBottomElev(1, l);
    if (SoilDataType(1) == "S") {
      LayerPhi(2, l) = LayerPhi(1, l);
      LayerCohesion(2, l) = LayerCohesion(1, l);
      LayerWallFriction(2, l) = LayerWallFriction(1, l);
      LayerAdhesion(2, l) = LayerAdhesion(1, l);
      LayerBottomSlope(2, l) = LayerBottomSlope(1, l);
      LayerFSActive(2, l) = LayerFSActive(1, l);
      LayerFSPassive(2, l) = LayerFSPassive(1, l);
    } else {
      LayerKa(2, l) = LayerKa(1, l);
      LayerKp(2, l) = LayerKp(1, l);
    }
  }
}

// Same side rules as the surface section. The SO line carries the side word, the data type, the
// layer count and optional side factors, and one line per layer follows it.
void ReadSoilSection() {
  Section = "SOIL LAYER DATA";
  NextLine();
  for (;;) {
    RequireFields(4);
    Check(LineStartsWith("SO"));
    const SideChoice s = SurfaceSoilSide(2, NumSoilLayers(1), NumSoilLayers(2));
    const int side = s.side;
    switch (FirstLetter(3)) {
      case 'S': SoilDataType(side) = "S"; break;
      case 'C': SoilDataType(side) = "C"; break;
      default: DataError();
    }
    // The count decides how many layer lines ReadStrengthLayers or ReadCoefficientLayers reads
    // next.
    NumSoilLayers(side) = Count(4);
    Check(input_rules::SoilLayerCountValid(NumSoilLayers(side)));
    SideFSActive(side) = OptionalFactor(5);
    Check(input_rules::OptionalFactorOfSafetyValid(SideFSActive(side)));
    SideFSPassive(side) = OptionalFactor(6);
    Check(input_rules::OptionalFactorOfSafetyValid(SideFSPassive(side)));
    if (SoilDataType(side) == "S") {
      ReadStrengthLayers(side);
    } else {
      ReadCoefficientLayers(side);
    }
    // No layer line gives the last layer a bottom elevation, so it is set here. It comes before
    // the B copy so side 2 gets the same value.
    LayerBottomElev(side, NumSoilLayers(side)) = -200000;
    if (s.both) CopySoilToLeftSide();
    if (s.both || s.left) return;
    NextLine();  // the left side is required after the right
  }
}

// Works on the WAT line the caller has already recognised and does not read a new line for it.
void ReadWaterLine() {
  Section = "WATER DATA";
  RequireFields(5);
  switch (FirstLetter(2)) {
    case 'E': WaterDataType = "E"; break;
    case 'P': WaterDataType = "P"; break;
    default: DataError();
  }
  if (WaterDataType == "E") {
    WaterUnitWeight = Value(3);
    Check(input_rules::UnitWeightValid(WaterUnitWeight));
    WaterElev(1) = Value(4);
    WaterElev(2) = Value(5);
    // The seepage values are cleared before the optional fields are read, so a line without them
    // leaves none set.
    SeepageOption = "";
    SeepageGradient(1) = 0;
    SeepageGradient(2) = 0;
    if (HasField(6)) {
      SeepageElev = Value(6);
      // The water levels are tested only once seepage is given. The seepage elevation is then
      // compared with the water levels and with both sides' first surface elevations, which are
      // already read.
      Check(input_rules::SeepageWaterLevelsValid(WaterElev(1), WaterElev(2)));
      Check(HasField(7));
      Check(input_rules::SeepageElevationValid(SeepageElev, WaterElev(1), WaterElev(2),
                                               SurfaceElev(1, 1), SurfaceElev(2, 1)));
      // Field 7 is either the word A or a gradient value; anything not starting with A must be
      // numeric. The same gradient is used for both sides.
      if (FirstLetter(7) == 'A') {
        SeepageOption = "A";
      } else {
        SeepageOption = "G";
        SeepageGradient(1) = Value(7);
        Check(input_rules::SeepageGradientValid(SeepageGradient(1)));
        SeepageGradient(2) = SeepageGradient(1);
      }
    }
    return;
  }
  // The pressure-point form needs 7 fields. Its first two points share the WAT line, and each
  // further point has a line of its own.
  RequireFields(7);
  NumWaterPressPoints = Count(3);
  Check(input_rules::WaterPressurePointCountValid(NumWaterPressPoints));
  WaterPressElev(1) = Value(4);
  WaterPressValue(1) = Value(5);
  WaterPressElev(2) = Value(6);
  Check(input_rules::ElevationFalls(WaterPressElev(2), WaterPressElev(1)));
  WaterPressValue(2) = Value(7);
  for (int p = 3; p <= NumWaterPressPoints; ++p) {
    NextLine();
    RequireFields(2);
    WaterPressElev(p) = Value(1);
    Check(input_rules::ElevationFalls(WaterPressElev(p), WaterPressElev(p - 1)));
    WaterPressValue(p) = Value(2);
  }
}

// ---- vertical surcharges, in the order L U S R T V ----

void ReadVerticalLineLoads() {
  // One line holds every load as a pair: load i is in fields 2i+3 and 2i+4, so the first load uses
  // 5 and 6 and the second uses 7 and 8. Only the first pair is required here; a missing later
  // field is caught by Value.
  RequireFields(6);
  const SideChoice s = SurchargeSide(3, NumLineLoads(1), NumLineLoads(2), false);
  const int side = s.side;
  NumLineLoads(side) = Count(4);
  Check(input_rules::VerticalLoadCountValid(NumLineLoads(side)));
  for (int i = 1; i <= NumLineLoads(side); ++i) {
    LineLoadDist(side, i) = Value(2 * i + 3);
    Check(input_rules::DistanceValid(LineLoadDist(side, i)));
    LineLoad(side, i) = Value(2 * i + 4);
    Check(input_rules::LoadPositive(LineLoad(side, i)));
  }
  if (s.both) {
    NumLineLoads(2) = NumLineLoads(1);
    for (int i = 1; i <= NumLineLoads(1); ++i) {
      LineLoadDist(2, i) = LineLoadDist(1, i);
      LineLoad(2, i) = LineLoad(1, i);
    }
  }
}

// No side word. Field 3 is side 1's load and the optional field 4 is side 2's; a side counts one
// uniform load only when its value is positive.
void ReadVerticalUniformLoads() {
  RequireFields(3);
  UniformLoad(1) = Value(3);
  Check(input_rules::LoadNotNegative(UniformLoad(1)));
  // A zero load is accepted but counted as no load.
  NumUniformLoads(1) = UniformLoad(1) > 0 ? 1 : 0;
  if (HasField(4)) {
    UniformLoad(2) = Value(4);
    Check(input_rules::LoadNotNegative(UniformLoad(2)));
    NumUniformLoads(2) = UniformLoad(2) > 0 ? 1 : 0;
  } else {
    UniformLoad(2) = 0;
    NumUniformLoads(2) = 0;
  }
}

// The first strip shares the VS line; each further strip has a 3-field line. The first load may be
// zero but later ones must be positive.
void ReadVerticalStripLoads() {
  RequireFields(7);
  const SideChoice s = SurchargeSide(3, NumStripLoads(1), NumStripLoads(2), false);
  const int side = s.side;
  NumStripLoads(side) = Count(4);
  Check(input_rules::VerticalLoadCountValid(NumStripLoads(side)));
  StripStartDist(side, 1) = Value(5);
  Check(input_rules::DistanceValid(StripStartDist(side, 1)));
  StripEndDist(side, 1) = Value(6);
  Check(input_rules::DistanceIncreases(StripEndDist(side, 1), StripStartDist(side, 1)));
  StripLoad(side, 1) = Value(7);
  Check(input_rules::LoadNotNegative(StripLoad(side, 1)));
  for (int i = 2; i <= NumStripLoads(side); ++i) {
    NextLine();
    RequireFields(3);
    StripStartDist(side, i) = Value(1);
    Check(input_rules::DistanceValid(StripStartDist(side, i)));
    StripEndDist(side, i) = Value(2);
    Check(input_rules::DistanceIncreases(StripEndDist(side, i), StripStartDist(side, i)));
    StripLoad(side, i) = Value(3);
    Check(input_rules::LoadPositive(StripLoad(side, i)));
  }
  if (s.both) {
    NumStripLoads(2) = NumStripLoads(1);
    for (int i = 1; i <= NumStripLoads(1); ++i) {
      StripStartDist(2, i) = StripStartDist(1, i);
      StripEndDist(2, i) = StripEndDist(1, i);
      StripLoad(2, i) = StripLoad(1, i);
    }
  }
}

// One ramp per side, with no count field. This is the only surcharge kind that passes eitherOrder,
// so its sides may come in either order.
void ReadVerticalRampLoad() {
  RequireFields(6);
  const SideChoice s = SurchargeSide(3, NumRampLoads(1), NumRampLoads(2), true);
  const int side = s.side;
  NumRampLoads(side) = 1;
  RampStartDist(side) = Value(4);
  Check(input_rules::DistanceValid(RampStartDist(side)));
  RampEndDist(side) = Value(5);
  Check(input_rules::DistanceNotDecreasing(RampEndDist(side), RampStartDist(side)));
  RampLoad(side) = Value(6);
  Check(input_rules::LoadPositive(RampLoad(side)));
  if (s.both) {
    NumRampLoads(2) = 1;
    RampStartDist(2) = RampStartDist(1);
    RampEndDist(2) = RampEndDist(1);
    RampLoad(2) = RampLoad(1);
  }
}

// One triangle from fields first .. first + 3.
void ReadTriangle(int side, int i, int first) {
  // The start, peak and end distances must not decrease, and TriangleHasWidth then tests the three
  // together.
  TriStartDist(side, i) = Value(first);
  Check(input_rules::DistanceValid(TriStartDist(side, i)));
  TriPeakDist(side, i) = Value(first + 1);
  Check(input_rules::DistanceNotDecreasing(TriPeakDist(side, i), TriStartDist(side, i)));
  TriEndDist(side, i) = Value(first + 2);
  Check(input_rules::DistanceNotDecreasing(TriEndDist(side, i), TriPeakDist(side, i)));
  Check(input_rules::TriangleHasWidth(TriStartDist(side, i), TriPeakDist(side, i), TriEndDist(side, i)));
  TriPeakLoad(side, i) = Value(first + 3);
  Check(input_rules::LoadNotNegative(TriPeakLoad(side, i)));
}

// The first triangle takes fields 5 to 8 of the VT line; each further triangle has a 4-field line
// of its own.
void ReadVerticalTriangularLoads() {
  RequireFields(8);
  const SideChoice s = SurchargeSide(3, NumTriangularLoads(1), NumTriangularLoads(2), false);
  const int side = s.side;
  NumTriangularLoads(side) = Count(4);
  Check(input_rules::VerticalLoadCountValid(NumTriangularLoads(side)));
  ReadTriangle(side, 1, 5);
  for (int i = 2; i <= NumTriangularLoads(side); ++i) {
    NextLine();
    RequireFields(4);
    ReadTriangle(side, i, 1);
  }
  if (s.both) {
    NumTriangularLoads(2) = NumTriangularLoads(1);
    for (int i = 1; i <= NumTriangularLoads(1); ++i) {
      TriStartDist(2, i) = TriStartDist(1, i);
      TriPeakDist(2, i) = TriPeakDist(1, i);
      TriEndDist(2, i) = TriEndDist(1, i);
      TriPeakLoad(2, i) = TriPeakLoad(1, i);
    }
  }
}

// At least two points share the VV line in fields 5 to 8, and each point after them has a 2-field
// line.
void ReadVerticalVariableLoad() {
  RequireFields(8);
  const SideChoice s = SurchargeSide(3, NumVariablePoints(1), NumVariablePoints(2), false);
  const int side = s.side;
  NumVariablePoints(side) = Count(4);
  Check(input_rules::VariableLoadPointCountValid(NumVariablePoints(side)));
  VarLoadDist(side, 1) = Value(5);
  Check(input_rules::DistanceValid(VarLoadDist(side, 1)));
  VarLoadValue(side, 1) = Value(6);
  Check(input_rules::LoadNotNegative(VarLoadValue(side, 1)));
  VarLoadDist(side, 2) = Value(7);
  Check(input_rules::DistanceNotDecreasing(VarLoadDist(side, 2), VarLoadDist(side, 1)));
  VarLoadValue(side, 2) = Value(8);
  Check(input_rules::LoadNotNegative(VarLoadValue(side, 2)));
  for (int p = 3; p <= NumVariablePoints(side); ++p) {
    NextLine();
    RequireFields(2);
    VarLoadDist(side, p) = Value(1);
    Check(input_rules::DistanceNotDecreasing(VarLoadDist(side, p), VarLoadDist(side, p - 1)));
    VarLoadValue(side, p) = Value(2);
    Check(input_rules::LoadNotNegative(VarLoadValue(side, p)));
  }
  if (s.both) {
    NumVariablePoints(2) = NumVariablePoints(1);
    for (int p = 1; p <= NumVariablePoints(1); ++p) {
      VarLoadDist(2, p) = VarLoadDist(1, p);
      VarLoadValue(2, p) = VarLoadValue(1, p);
    }
  }
}

// Reads vertical surcharge lines while they stand; leaves the first other line in
// InputLine.
void ReadVerticalSurcharges() {
  // The order in which the kinds must appear. A kind's index may stay the same, so its second
  // side's line may follow, but it may not fall: VS followed by VL stops the reading.
  static constexpr std::string_view kKinds = "LUSRTV";
  static const char* const kSectionNames[] = {
      "VERTICAL LINE LOADS",  "VERTICAL UNIFORM LOADS",    "VERTICAL STRIP LOADS",
      "VERTICAL RAMP LOADS",  "VERTICAL TRIANGULAR LOADS", "VERTICAL VARIABLE LOADS"};
  std::size_t lastKind = 0;
  while (InputLine.front() == 'V') {
    RequireFields(2);
    // A letter not in kKinds gives npos, which is refused together with a kind that comes too
    // early.
    const std::size_t kind = kKinds.find(FirstLetter(2));
    if (kind == std::string_view::npos || kind < lastKind) DataError();
    lastKind = kind;
    Section = kSectionNames[kind];
    switch (kKinds[kind]) {
      case 'L': ReadVerticalLineLoads(); break;
      case 'U': ReadVerticalUniformLoads(); break;
      case 'S': ReadVerticalStripLoads(); break;
      case 'R': ReadVerticalRampLoad(); break;
      case 'T': ReadVerticalTriangularLoads(); break;
      case 'V': ReadVerticalVariableLoad(); break;
    }
    // Each kind's reader leaves its own last line in InputLine, so the next line is read here
    // before the loop tests for another V.
    NextLine();
  }
}

// ---- horizontal loads: a line-loads line, then a distributed-load line ----

void ReadHorizontalLineLoads() {
  // The loads are pairs on one line: load i is in fields 2i+2 and 2i+3, so the first uses 4 and 5.
  RequireFields(5);
  NumHorizLineLoads = Count(3);
  Check(input_rules::HorizontalLineLoadCountValid(NumHorizLineLoads));
  for (int i = 1; i <= NumHorizLineLoads; ++i) {
    // Only the elevation is tested; the load value may be any number.
    HorizLineElev(i) = Value(2 * i + 2);
    // A load above the top would act on wall that is not there.
    Check(input_rules::HorizontalLoadNotAboveWallTop(HorizLineElev(i), WallTopElev));
    HorizLineLoad(i) = Value(2 * i + 3);
  }
}

// Points fall in elevation from the first one, which may be no higher than the wall top. The first
// two points share the HD line.
void ReadHorizontalDistributedLoad() {
  RequireFields(7);
  NumHorizDistPoints = Count(3);
  Check(input_rules::HorizontalLoadPointCountValid(NumHorizDistPoints));
  HorizDistElev(1) = Value(4);
  Check(input_rules::HorizontalLoadNotAboveWallTop(HorizDistElev(1), WallTopElev));  // the points fall from here
  HorizDistLoad(1) = Value(5);
  HorizDistElev(2) = Value(6);
  Check(input_rules::ElevationFalls(HorizDistElev(2), HorizDistElev(1)));
  HorizDistLoad(2) = Value(7);
  for (int p = 3; p <= NumHorizDistPoints; ++p) {
    NextLine();
    RequireFields(2);
    HorizDistElev(p) = Value(1);
    Check(input_rules::ElevationFalls(HorizDistElev(p), HorizDistElev(p - 1)));
    HorizDistLoad(p) = Value(2);
  }
}

void ReadHorizontalLoads() {
  // Allows at most one HL line, which must come before the HD line; a second HL, or any other
  // letter, stops the reading.
  bool lineLoadsRead = false;
  while (InputLine.front() == 'H') {
    Section = "HORIZONTAL LOADS";
    RequireFields(2);
    const char kind = FirstLetter(2);
    if (kind == 'L' && !lineLoadsRead) {
      ReadHorizontalLineLoads();
      lineLoadsRead = true;
      NextLine();
    } else if (kind == 'D') {
      ReadHorizontalDistributedLoad();
      NextLine();
      // Leaves the termination line in InputLine for ReadTermination.
      return;  // only the termination line may follow
    } else {
      DataError();
    }
  }
}

void ReadTermination() {
  Section = "TERMINATION";
  // Only the first character is tested, and nothing after this line is read.
  Check(InputLine.front() == 'F');
}

}  // namespace

// For example "  wal 10" becomes "WAL 10 ". The appended blank is what ends the last field in
// ReadDataLine.
std::string AsReadLine(std::string_view raw) { return text::UpperText(text::Trim(raw)) + ' '; }

// Runs to the first significant line, or to the end of the file or a line that is not text. In
// those two cases it sets AbortRun and leaves the fields cleared.
void ReadDataLine() {
  // Clearing every field first lets NumFields and HasField see fields as absent on a shorter line
  // and after an abort.
  for (int k = 1; k <= kMaxFields; ++k) {
    FieldPos(k, 1) = 0;
    FieldPos(k, 2) = 0;
  }
  std::string raw;
  std::string line;
  NonText = {};
  for (;;) {
    if (!files::LineInput(InFileNum, raw)) {
      AbortRun = 1;
      return;
    }
    // The raw bytes are tested before trimming or case changes, so any byte the file reader marks
    // as non-text stops the reading, wherever it is in the line.
    if (files::FirstNonTextByte(raw) != std::string::npos) {
      NonText = {true, raw, files::LinesRead(InFileNum)};
      AbortRun = 1;
      return;
    }
    line = AsReadLine(raw);
    // A size of 1 is only the appended blank, so that is an empty line; lines starting with "("
    // are skipped as well.
    if (line.size() > 1 && line.front() != '(') break;
  }
  InputLine = line;

  // Fields are maximal runs of characters other than the blank (character 32).
  FieldPos(1, 1) = 1;
  int k = 1;
  const std::size_t len = InputLine.size();
  for (std::size_t col = 1; col <= len; ++col) {
    if (InputLine[col - 1] != ' ') continue;
    FieldPos(k, 2) = static_cast<int>(col) - 1;
    // At the twentieth field's end the scan stops; the rest of the line is not split.
    if (k == kMaxFields) return;
    std::size_t next = col;
    while (next < len && InputLine[next] == ' ') ++next;
    // The line always ends in a blank, so this return ends every line with fewer than twenty
    // fields.
    if (next >= len) return;  // only the appended blanks were left
    ++k;
    FieldPos(k, 1) = static_cast<int>(next) + 1;
    col = next;  // the loop's step moves to the column after the field's first character
  }
}

// The sections are read in the file's order. Each reader works on the line the previous one left
// in InputLine, and every fault arrives here as StopReading.
int ReadInputDataFile() {
  AbortRun = 0;
  // The title DataError uses, naming this file.
  TextBuffer2 = "DATA ERROR IN INPUT FILE: " + InputFileName;
  Section = "";
  try {
    ReadHeadingLines();
    ReadControlLine();
    ReadWallLine();
    ReadSurfaceSection();
    CheckWallBottomBelowSurface();
    ReadSoilSection();
    // Read before the water keyword is tested, so a fault found on this line is still reported
    // under the soil section's name.
    NextLine();  // still named after the soil layers until it is recognised
    if (LineStartsWith("WAT")) {
      ReadWaterLine();
      NextLine();
    }
    ReadVerticalSurcharges();
    ReadHorizontalLoads();
    ReadTermination();
    // Reached only when the termination line passed its check.
    AbortRun = 0;
  } catch (const StopReading&) {
    AbortRun = 1;
  }
  // NonText is cleared so no stale line is left for a later read.
  NonText = {};
  // Closed on both the finished and the stopped path, since the catch leads here as well.
  platform::files::Close(InFileNum);
  return AbortRun;
}

bool InputFileCanBeRead() {
  // Asks about the file before a byte of it is read, so a device, a pipe or a file that is too
  // long is refused without being read.
  const files::TextFault fault = files::TextFaultOf(InFileNum);
  if (fault.kind == files::TextFault::Kind::None) return true;
  ReportTextFault(fault);
  // The file is closed and AbortRun is set here, matching what ReadInputDataFile does when it
  // stops.
  files::Close(InFileNum);
  AbortRun = 1;
  return false;
}
