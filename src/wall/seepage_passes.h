// The design passes whose seepage follows the tip: each pass sets the seepage for the tip
// the last pass found and designs again, until two tips agree within 0.1 ft.
//
// Where the passes swing between two tips instead of settling, the tip they would settle
// on lies between the seepage tips of the swing: the design tip falls as the seepage tip
// rises there. Once the passes have swung long enough, halving that bracket closes on it,
// and a tip is taken only where it lies at or below the seepage tip it was designed with,
// so that the wall is at least as long as its own seepage needs. Where the design tip
// leaps inside the bracket (a step of the pressures as the seepage bottom passes a grid
// point) no seepage tip lies within 0.1 ft of its own design tip: the design at the
// bracket's end whose tip lies below its seepage tip is taken.
#pragma once

#include <cmath>

class SeepagePasses {
 public:
  // swingAfter: the pass after which passes that have not settled close on the swing.
  explicit SeepagePasses(int swingAfter) : swingAfter_(swingAfter) {}

  enum class Outcome {
    Finished,     // the tip of this pass is the design's
    Again,        // design again with the seepage for seepageTip
    Oscillating,  // the passes neither settle nor swing about one tip
  };
  struct Step {
    Outcome outcome;
    double seepageTip;
  };

  // The design tip of the pass just made.
  Step Take(double tip) {
    ++pass_;
    double next = tip;
    if (pass_ >= 2) {
      const bool closing = pass_ > swingAfter_;
      if ((std::fabs(tip - previous_) <= 0.1 && (!closing || tip <= previous_)) || last_) {
        return {Outcome::Finished, previous_};
      }
      if (tip > previous_) {
        up_ = previous_, haveUp_ = true;
      } else {
        down_ = previous_, haveDown_ = true;
      }
      if (pass_ >= swingAfter_) {
        if (!(haveUp_ && haveDown_) || pass_ >= swingAfter_ + kMaxBisections) {
          return {Outcome::Oscillating, previous_};
        }
        if (std::fabs(up_ - down_) <= 0.005) {
          last_ = true;
          next = down_;
        } else {
          next = (up_ + down_) / 2;
        }
      }
    }
    previous_ = next;
    return {Outcome::Again, next};
  }

 private:
  static constexpr int kMaxBisections = 30;
  int swingAfter_;
  int pass_ = 0;
  double previous_ = 0;
  // The latest seepage tips whose design tips lay above them (up) and below them (down).
  bool haveUp_ = false, haveDown_ = false;
  double up_ = 0, down_ = 0;
  bool last_ = false;  // the pass under way is the bracket's end below: its tip is taken
};
