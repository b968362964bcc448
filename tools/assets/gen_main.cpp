// Makes every embedded picture of the game into the given directory (default "Grafix").
#include <cstdio>
#include <exception>
#include <string>

void MakePicturesA(const std::string& dir);
void MakePicturesB(const std::string& dir);

// Stand-in until the second half of the pictures is linked in.
__attribute__((weak)) void MakePicturesB(const std::string&) {}

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "Grafix";
    try {
        MakePicturesA(dir);
        MakePicturesB(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
