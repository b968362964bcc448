// The marker on the world view's edge for an aircraft off the view.
#include "flight/view/edge_marker.h"

void EdgeMarker(int /*p*/) {
    // Not drawn yet: the pointer line alone leads off the view.
}
