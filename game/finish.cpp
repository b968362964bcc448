// The program's one exit: silence, close the graphics, give the pointer back, end.
#include "game/screen.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

void Finish() {
    for (Channel* c : AllChannels()) StopChannel(c);
    EndGraphics();
    ShowMouse();
    EndProcess(0);
}
