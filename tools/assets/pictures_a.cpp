// Pictures of the flight world: the plane's parts, the other aircraft, ships, scenery, clouds,
// weapons and the propeller.
#include <string>

void MakePlaneParts(const std::string& dir);
void MakeShips(const std::string& dir);
void MakeScenery(const std::string& dir);
void MakeSmallPictures(const std::string& dir);

void MakePicturesA(const std::string& dir) {
    MakePlaneParts(dir);
    MakeShips(dir);
    MakeScenery(dir);
    MakeSmallPictures(dir);
}
