// The marker on the world view's edge for an aircraft off the view.
#include "flight/view/edge_marker.h"

#include "flight/state.h"
#include "flight/view/view_edge.h"

void EdgeMarker(int p) {
    ViewEdgeDisc(DXX[p], DYY[p], 1.5f);
}
