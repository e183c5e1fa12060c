#include "BitmapRegistry.h"

// The artwork program itself draws everything: nothing was drawn ahead for it.
void RegisterPrerenderedArtwork() {}
