#include "cli/solve_pipeline.h"
#include "flow/windows.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>
#include <system_error>

#include "model/input_echo.h"
#include "model/input_file.h"
#include "model/problem.h"
#include "model/problem_data.h"
#include "flow/working_files.h"
#include "platform/files.h"
#include "platform/services.h"
#include "flow/main_menus.h"
#include "pressures/pressures.h"
#include "pressures/wedge_data.h"
#include "flow/solve_flow.h"
#include "wall/wall.h"

namespace files = platform::files;

namespace cli {

namespace {

int ExitStatus(Step s) {
  switch (s) {
    case Step::Continue: return 0;
    case Step::Aborted: return 1;
    case Step::Unreadable: return 2;
    case Step::Finished: return 0;
  }
  return 2;
}

// A file the run must write could not be opened or written.
Step CannotWrite(const std::string& path) {
  platform::MsgBox("File:  " + path + "  cannot be written." + NewLine + NewLine +
                       "     Unable to continue.",
                   48, "FILE ERROR");
  return Step::Unreadable;
}

// The failure path of File > Open: every file closed, the problem reset.
Step OpenFailed() {
  files::CloseAll();
  ResetInputData();
  return Step::Aborted;
}

// Whether two names reach one file: through links and relative paths, and for a file
// not yet there through the folder it would be made in.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec) && !ec) return true;
  std::error_code ea, eb;
  const auto ca = std::filesystem::weakly_canonical(a, ea), cb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  std::string positional[2];
  int numPositional = 0;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--answer-no") {
        options.answerNo = true;
      } else if (arg == "--summary") {
        options.summary = true;
      } else if (arg == "--discontinue") {
        options.discontinue = true;
      } else if (arg == "--wedge") {
        // The wedge-method chooser's answer: F fixed surface, S sweep search.
        const std::string_view m = i + 1 < argc ? std::string_view(argv[i + 1]) : "";
        if (m != "F" && m != "S") {
          error = "--wedge needs F or S";
          return false;
        }
        options.wedgeMethod = std::string(m);
        ++i;
      } else if (arg == "--wedge-method") {
        const std::string_view m = i + 1 < argc ? std::string_view(argv[i + 1]) : "";
        if (m != "sweep" && m != "fixed") {
          error = "--wedge-method needs sweep or fixed";
          return false;
        }
        options.wedgeMethod = m == "sweep" ? "S" : "F";
        ++i;
      } else if (arg == "--wedge-forces") {
        if (i + 1 >= argc) {
          error = "--wedge-forces needs a file name";
          return false;
        }
        options.wedgeForces = argv[++i];
      } else if (arg == "--write-input") {
        if (i + 1 >= argc) {
          error = "--write-input needs a file name";
          return false;
        }
        options.writeInput = argv[++i];
      } else {
        error = "unknown option " + std::string(arg);
        return false;
      }
      continue;
    }
    if (numPositional == 2) {
      error = "too many arguments";
      return false;
    }
    positional[numPositional++] = std::string(arg);
  }
  if (numPositional != 2) {
    error = "INPUT and REPORT are required";
    return false;
  }
  options.input = positional[0];
  options.report = positional[1];
  // One file for two purposes would lose one of them: the input replaced by its report.
  if (SameFile(options.input, options.report)) {
    error = "INPUT and REPORT name the same file";
    return false;
  }
  if (!options.writeInput.empty() &&
      (SameFile(options.writeInput, options.input) || SameFile(options.writeInput, options.report))) {
    error = "--write-input names the same file as INPUT or REPORT";
    return false;
  }
  if (!options.wedgeForces.empty() &&
      (SameFile(options.wedgeForces, options.input) || SameFile(options.wedgeForces, options.report) ||
       (!options.writeInput.empty() && SameFile(options.wedgeForces, options.writeInput)))) {
    error = "--wedge-forces names the same file as another";
    return false;
  }
  return true;
}

Step OpenInputFile(const Options& options) {
  files::CloseAll();
  ResetInputData();
  switch (ReadInputFileNamed(options.input)) {
    case InputFileRead::Read: return Step::Continue;
    case InputFileRead::CannotRead: ResetInputData(); return Step::Unreadable;
    case InputFileRead::Refused: break;
  }
  return OpenFailed();
}

Step WriteNewReport(const Options& options) {
  CurrentOutputFile = options.report;
  OutFileNum = files::FreeFile();
  if (!files::Open(CurrentOutputFile, files::Mode::Output, OutFileNum)) {
    return CannotWrite(CurrentOutputFile);
  }
  WriteInputEcho();
  if (!files::CloseChecked(OutFileNum)) return CannotWrite(CurrentOutputFile);
  return Step::Continue;
}

Step WriteInputFile(const Options& options) {
  if (options.writeInput.empty()) return Step::Continue;
  InFileNum = files::FreeFile();
  if (!files::Open(options.writeInput, files::Mode::Output, InFileNum)) {
    return CannotWrite(options.writeInput);
  }
  std::string target = "FILE";
  WriteInputData(target);
  if (!files::CloseChecked(InFileNum)) return CannotWrite(options.writeInput);
  return Step::Continue;
}

Step WriteWedgeForces(const Options& options) {
  if (options.wedgeForces.empty()) return Step::Continue;
  std::FILE* f = std::fopen(options.wedgeForces.c_str(), "w");
  if (f == nullptr) return CannotWrite(options.wedgeForces);
  std::fprintf(f, "SIDE ELEV ACTIVE_ABOVE ACTIVE_BELOW PASSIVE_ABOVE PASSIVE_BELOW\n");
  const char* const side[] = {"", "RIGHTSIDE", "LEFTSIDE"};
  for (int s = 1; s <= 2; ++s) {
    for (const WedgeTipForces& t : WedgeCarriedTips(s)) {
      std::fprintf(f, "%s %.4f %.6g %.6g %.6g %.6g\n", side[s], t.elev, t.activeAbove, t.activeBelow,
                   t.passiveAbove, t.passiveBelow);
    }
  }
  const bool written = std::ferror(f) == 0;
  if (std::fclose(f) != 0 || !written) return CannotWrite(options.wedgeForces);
  return Step::Continue;
}

Step SolveProblem(const Options& options) {
  // The flow of the main window's Solve, review buttons and result notice, so the two
  // cannot drift apart; the wedge-method chooser is answered from the command line, and
  // the pile sections step of an anchored wall takes the default sections.
  flow::windows().wedgeChooser = [&options] { ChooseWedgeMethod(options.wedgeMethod.c_str()); };
  struct ChooserReset {  // the answer holds for this solution only, however it ends
    ~ChooserReset() { flow::windows().wedgeChooser = nullptr; }
  } chooserReset;
  StartSolution();
  if (const Step s = WriteWedgeForces(options); s != Step::Continue) return s;
  if (MainMenus.soilOutVisible) {  // the interim review of a design
    if (options.discontinue) {
      DiscontinueSolution();
      return Step::Finished;
    }
    ContinueSolution();
  }
  if (AbortRun != 0) return Step::Aborted;
  // The results writers leave the report open: it is complete only once every line
  // reached the file.
  if (!files::CloseAllChecked()) return CannotWrite(CurrentOutputFile);
  return Step::Continue;
}

Step PrintResultsSummary(const Options& options) {
  // A refused solution or a design stopped at its review has no results to sum up; its
  // message boxes are the answer.
  if (!options.summary) return Step::Continue;
  std::vector<std::string> lines = ResultsSummaryLines();
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::printf("\n");
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  return Step::Continue;
}

int RunSolveFile(const Options& options) {
  // The temporary folder the main window would choose, for the results files.
  if (ChooseTempFolder().empty()) return ExitStatus(Step::Unreadable);
  // The constant tables the main window fills at start-up.
  InitRoweTables();
  InitPassiveCoefficientTables();
  // File > Open, then the outputs asked for. Each later part of the solution adds its
  // step below, in the order Solve runs them.
  Step s = OpenInputFile(options);
  if (s == Step::Continue) s = WriteNewReport(options);
  if (s == Step::Continue) s = WriteInputFile(options);
  if (s == Step::Continue) s = SolveProblem(options);
  if (s == Step::Continue && AbortRun != 0) s = Step::Aborted;
  if (s == Step::Continue) s = PrintResultsSummary(options);
  // The end of the run is the program's exit: the results files in the temporary
  // folder go, as File > Exit deletes them; the report stays where it was asked for.
  const std::string report = CurrentOutputFile;
  DeleteTempFiles();
  CurrentOutputFile = report;
  return ExitStatus(s);
}

}  // namespace cli
