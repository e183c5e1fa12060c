#include "AppSettings.h"

int BackgroundStyle = DefaultBackgroundStyle;
int PrintWeight = DefaultPrintWeight;
int PrintSize = DefaultPrintSize;
int FinePlot = DefaultFinePlot;
