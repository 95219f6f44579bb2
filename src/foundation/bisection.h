// Bisection: a cursor that halves a range of indexes by comparisons, for
// searches in sorted tables.
//
// Once two indexes are left the cursor moves to the high one without another
// comparison, so a search keeps the low end below the key, for example by
// starting one before the table (the middle never falls on the low end):
//
//   Bisection b(-1, count - 1);
//   while (b.Next(key <= table[b.Middle()] ? -1 : 1)) {}
//   // b.Middle(): the first entry not below the key, or the last entry
#pragma once

namespace pw::foundation {

class Bisection {
  public:
    Bisection(int low = 0, int high = 0) { Start(low, high); }

    // middle = low + (high - low) / 2.
    void Start(int low, int high);
    // A negative comparison (the key is before the middle) makes the middle
    // the new high, any other the new low. Answers false when the range is
    // used up: low = high, or the middle would not move (unless only two
    // indexes are left, when low moves up to high and the middle with it).
    bool Next(int comparison);

    int Low() const { return low_; }
    int High() const { return high_; }
    int Middle() const { return middle_; }
    int Steps() const { return steps_; }

  private:
    int low_ = 0;
    int high_ = 0;
    int middle_ = 0;
    int steps_ = 0;
};

}  // namespace pw::foundation
