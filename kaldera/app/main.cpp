#include "CSolverApp.h"

// The one application object, constructed before the program runs; its destructor writes the
// settings after the event loop has ended.
CSolverApp theApp;

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
