#pragma once

#include <QPoint>

#include <vector>

class QPainter;
class QPen;

// Draws the polyline through points with a one-pixel pen by the old system's rule: every
// line paints its start and not its end, whichever way it runs. A dotted or dashed pen
// carries its pattern on from one line to the next, as along a polyline.
void DrawPixelExactPolyline(QPainter& painter, const std::vector<QPoint>& points, QPen pen);
