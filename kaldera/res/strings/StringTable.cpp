/*
 * Maps numeric ids to fixed texts held in one constant array. Both lookups go through Find, a
 * binary search that relies on the order of the array, which is why that order is checked when the
 * file is compiled. LoadResString turns a miss into an empty text, while HasResString tells a miss
 * apart. No text is copied or allocated, so the pointers handed out lead straight to string
 * literals and callers must neither free nor change them.
 */
#include "StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

// Ascending by id, so that a lookup is a binary search.
constexpr CStringEntry Entries[] = {
    {2, "KALDERA Windows Application\nZRV\nZRV Document"},
    {3, "Overflowed!"},
    {4, "No Solutions!"},
    {5, "Undefined!"},
    {6, "Trapezoidal Rule"},
    {7, "'a' limit cannot be greater than 'b' limit"},
    {8, "Maximum error is NOT greater than"},
    {9, "Simpson Rule"},
    {10, "Result"},
    {11, "New Matrix"},
    {12, "Completed!"},
    {13, "The matrix is not invertible!"},
    {14, "Inverse"},
    {15, "Matrix A"},
    {16, "Matrix B"},
    {17, "Solution"},
    {18, "The matrices cannot be performed with selected operation"},
    {19, "Matrix A multiplies Matrix B"},
    {20, "Matrix A is added to Matrix B"},
    {21, "Matrix A is subtracted from Matrix B"},
    {22, "E"},
    {23, "0"},
    {24, "Crammer's Rule"},
    {25, "Quadratic Equation"},
    {26, "User-Defined Function"},
    {27, "1st and 2nd Derivative"},
    {28, "Chain's Rule"},
    {29, "Trigonometry Functions"},
    {30, "Equation of a Line"},
    {31, "Linear Equation Solving"},
    {32, "COLOR SECTION"},
    {33, "COLOR ITEM"},
    {34, "PRINT SECTION"},
    {35, "PRINT ITEM"},
    {36, "PRINT SIZE"},
    {37, "PRINTSIZE_ITEM"},
    // Menu prompts, keyed by command id: the status bar shows them while the item is
    // highlighted.
    {32768, "Chain Rule"},
    {32769, "Taking first and second derivative"},
    {32770, "Finding intersection of 2 polynomial equations"},
    {32771, "Integration of a function using Trapezoidal Rule"},
    {32772, "Integration of a function using Simpson Rule"},
    {32775, "Solving a set of equations using Crammer Rule"},
    {32776, "Reducing a matrix using Guassian method"},
    {32777, "Finding the inverse of a matrix"},
    {32778, "Adding, subtracting and multiplying 2 matrices"},
    {32781, "Solving trigometry function (Cosine,Sine,Tan)"},
    {32782, "Converting a number from one base to another"},
    {32783, "Solving Quadratic Equation"},
    {32784, "Finding the equation of a line"},
    {32785, "Solving 2 linear equations"},
    {32786, "Solving user's defined function"},
    {32787, "Change graph coordinates - Grid, Scale..."},
    {32791, "Plain background color"},
    {32792, "A predefined pattern background"},
    {32793, "A predefined pattern background"},
    {32794, "A predefined pattern background"},
    {32795, "A predefined pattern background"},
    {32796, "Changing printing quality to NORMAL"},
    {32797, "Changing printing quality to BOLD"},
    {32798, "Changing printing quality to EXTRA BOLD"},
    {32799, "Gaussian Elimination and Matrix Inverse in exact fractions, not two-decimal cells"},
    {57344, "KALDERA Windows Application"},
    {57345, "For Help, press F1"},
    {57346, "Select an object on which to get Help"},
    {57606, "Change the printer and printing options"},
    {57664, "Display program information, version number and copyright"},
    {57665, "Quit the application"},
    {57666, "List Help topics"},
    {57667, "Display instructions about how to use help"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
};

// An entry put in the wrong place stops the build instead of making some ids impossible to find.
// Two equal ids in a row still pass here; the strict order is tested in StringTableTest.cpp.
static_assert(std::is_sorted(std::begin(Entries), std::end(Entries),
                             [](const CStringEntry& a, const CStringEntry& b) {
                                 // Only ids are compared, so one text may stand under several ids,
                                 // as it does for 32792 to 32795.
                                 return a.id < b.id;
                             }));

// Returns a pointer into Entries, or null when the id is absent; both public lookups depend on
// that null.
const CStringEntry* Find(unsigned id) {
    // Gives the first entry whose id is not below the key, which need not be the key itself: for
    // 38 it stops at 32768, and the comparison below turns that into a miss.
    const auto it =
        std::lower_bound(std::begin(Entries), std::end(Entries), id,
                         [](const CStringEntry& entry, unsigned key) { return entry.id < key; });
    // The end test must come first. An id above 59139, such as 65535, leaves the iterator past the
    // last entry, where there is no id to read.
    return (it != std::end(Entries) && it->id == id) ? it : nullptr;
}

} // namespace

const char* LoadResString(unsigned id) {
    const CStringEntry* entry = Find(id);
    return entry ? entry->text : "";
}

// Judges by the entry and not by its text, so an entry holding an empty text would still count as
// present.
bool HasResString(unsigned id) {
    return Find(id) != nullptr;
}

// The span refers to the array itself, so it stays valid for the whole run.
std::span<const CStringEntry> StringTableEntries() {
    return Entries;
}
