// The program's entry: the whole start-up and the game run inside GameMain.
#include "app/startup.h"

int main() {
    return GameMain();
}
