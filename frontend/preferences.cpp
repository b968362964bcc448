// The preferences file: probing the candidates, reading with range rules, the atomic save.
#include "frontend/preferences.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/settings.h"
#include "platform/files.h"

std::string Path;
std::string Name = "ZKprefs1A";
Stream* File = nullptr;
std::string Check;
uint8_t Dirc = 0;

namespace {

constexpr const char* kMarker = "[ZRKV]";
constexpr const char* kCandidates[] = {"ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A"};
constexpr const char* kWritten = "ZKPrefs1B";
constexpr const char* kShortLayout = "ZKPrefs1A";
// A save's temporary file lives for well under a second; one this old was left by a save that
// was cut short, never one that another instance of the game is writing.
constexpr int kStaleSeconds = 10 * 60;

// Where saves go and why they fail, while no directory is used.
std::string g_noDirectory;
// ZKPrefs1B was there but could not be read: a save keeps it under another name.
bool g_keepWritten = false;

// What a settings file that is no regular file is, and why it is not read, by its
// SpecialFileType.
struct NotRegular {
    const char* what;
    const char* why;
};
constexpr NotRegular kNotRegular[] = {
    {"", ""},
    {"a symbolic link", "which is not followed"},
    {"a FIFO", "which is not opened"},
    {"a device", "which is not opened"},
};

// One line on standard error.
void Say(const std::string& line) {
    std::fprintf(stderr, "Zerkavo: %s\n", line.c_str());
}

bool NotSaved(const std::string& whereAndWhy) {
    Say("settings not saved to " + whereAndWhy);
    return false;
}

// Names a settings file that is there but could not be read. The saved file is marked to be
// kept: replacing it would lose what it holds. A directory is only named; the save fails there.
void NotRead(const std::string& path) {
    Say("settings file " + path + " not read: " + FileError());
    if (path == Path + kWritten && FileType(path) != FILETYPE_DIR) g_keepWritten = true;
}

// Opens a settings file into File. A link, a FIFO or a device is named and left closed (File
// null reads as empty): where a link points is not read, and opening a FIFO or a device could
// wait or act on it.
void OpenToRead(const std::string& path) {
    if (const int kind = SpecialFileType(path)) {
        Say("settings file " + path + " not read: " + kNotRegular[kind].what + ", " +
            kNotRegular[kind].why);
        File = nullptr;
        return;
    }
    File = ReadFile(path);
    if (!File && !FileWasMissing()) NotRead(path);
}

// Closes File; false, with the file named, when a read failed.
bool CloseRead(const std::string& path) {
    const bool failed = StreamError(File);
    if (failed) NotRead(path);
    CloseFile(File);
    File = nullptr;
    return !failed;
}

// Moves what stands at the saved file's name out of the save's way when it is no file the game
// read: a file start-up could not read, or a link, a FIFO or a device, renamed as it is (a link
// still points where it did). True when the way is clear.
bool KeepWritten(const std::string& target) {
    const int kind = SpecialFileType(target);
    if (!kind && !g_keepWritten) return true;
    std::string kept;
    if (RenameAside(target, ".unreadable", kept))
        Say(kind ? target + " is " + kNotRegular[kind].what +
                       ", which a save does not replace; kept as " + kept
                 : target + " could not be read at start-up; kept as " + kept);
    else if (!FileWasMissing())
        return false;
    g_keepWritten = false;
    return true;
}

template <typename T>
T Clamp(T value, T low, T high) {
    return std::max(low, std::min(high, value));
}

bool ReadU8(uint8_t& target) {
    return ReadByte(File, target);
}

// Reads the fields after the marker line; a field the file does not hold in full, and every
// field after it, keeps its value.
void ReadFields(bool longLayout) {
    int32_t score = 0;
    uint8_t spare = 0;
    bool ok = ReadInt(File, GW) && ReadInt(File, GH) && ReadU8(WINGS) && ReadU8(PB0) &&
              ReadU8(PE0) && ReadU8(PW0) && ReadU8(PT0) && ReadU8(COLB[0]) && ReadU8(COLB[1]) &&
              ReadU8(COLB[2]) && ReadU8(START) && ReadU8(SCRON) && ReadU8(PEAK) && ReadU8(GGI) &&
              ReadInt(File, WINDS) && ReadInt(File, score);
    if (ok) {
        // The short-read check comes first: a cut score leaves both scores as they were.
        SCORE = score;
        SCOROLD = score;
    }
    if (!ok || !longLayout) return;
    ok = ReadU8(spare) && ReadU8(spare) && ReadU8(spare) && ReadU8(Kkeyrp) && ReadU8(Kmouse) &&
         ReadU8(Kscrol) && ReadU8(WAVE) && ReadU8(WIND) && ReadU8(SKIL) && ReadU8(VISU);
    (void)ok;
}

// Holds the values to what the game itself can write.
void ApplyRanges() {
    WINGS = Clamp<uint8_t>(WINGS, 1, 2);
    PB0 = Clamp<uint8_t>(PB0, 70, 140);
    PE0 = Clamp<uint8_t>(PE0, 70, 140);
    PW0 = Clamp<uint8_t>(PW0, 70, 140);
    PT0 = Clamp<uint8_t>(PT0, 70, 140);
    START = Clamp<uint8_t>(START, 1, 26);
    SCRON = Clamp<uint8_t>(SCRON, 0, 1);
    GGI = Clamp<uint8_t>(GGI, 2, 9);
    WINDS = Clamp<int32_t>(WINDS, -50, 100);
    if (SCORE > 10000000 || SCORE < -10000000) SCORE = 0;
    PEAK = Clamp<uint8_t>(PEAK, 1, 3);
    WAVE = Clamp<uint8_t>(WAVE, 1, 3);
    WIND = Clamp<uint8_t>(WIND, 1, 2);
    VISU = Clamp<uint8_t>(VISU, 0, 1);
    Kkeyrp = Clamp<uint8_t>(Kkeyrp, 2, 8);
    Kmouse = Clamp<uint8_t>(Kmouse, 2, 8);
    Kscrol = Clamp<uint8_t>(Kscrol, 2, 8);
}

}  // namespace

std::string PreferencesDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/Brimlode/";
    const std::string home = HomeDirectory();
    return home.empty() ? std::string() : home + "/.config/Brimlode/";
}

void InitZKprefs() {
    g_keepWritten = false;
    Path = PreferencesDirectory();
    Dirc = FileType(Path) == FILETYPE_DIR ? 1 : 0;
    // A directory that others may write could hold their links: it is not used at all.
    std::string why;
    if (Path.empty())
        why = "no home directory";
    else if (!(Dirc || CreateDir(Path, true, 0700)) || !PrivateDir(Path))
        why = FileError();
    if (!why.empty()) {
        const std::string dir = Path.empty() ? "~/.config/Brimlode/" : Path;
        g_noDirectory = dir + ": " + why;
        Say("settings directory " + dir + " not used: " + why);
        Path.clear();
        return;
    }
    // Still read from; only saves fail there.
    if (!WritableDir(Path)) Say("settings directory " + Path + " not writable: " + FileError());
    DeleteStaleUniqueFiles(Path + kWritten, kStaleSeconds);
    for (const char* candidate : kCandidates) {
        const std::string full = Path + candidate;
        CreateFile(full);  // only where nothing is, not even a link
        OpenToRead(full);
        const std::string first = File ? ReadLine(File) : std::string();
        if (CloseRead(full) && first == kMarker) {
            Name = candidate;
            return;
        }
    }
}

void ReadZKprefs() {
    if (Path.empty()) return;
    OpenToRead(Path + Name);
    if (!File) return;
    Check = ReadLine(File);
    if (Check == kMarker) {
        ReadFields(Name != kShortLayout);
        ApplyRanges();
    }
    CloseRead(Path + Name);
}

bool WritZKprefs() {
    if (Path.empty()) return NotSaved(g_noDirectory);
    const std::string target = Path + kWritten;
    std::string temp;
    File = CreateUniqueFile(target, temp);
    if (!File) return NotSaved(target + ": " + FileError());
    bool ok = WriteLine(File, kMarker) && WriteInt(File, GW) && WriteInt(File, GH) &&
              WriteByte(File, WINGS) && WriteByte(File, PB0) && WriteByte(File, PE0) &&
              WriteByte(File, PW0) && WriteByte(File, PT0) && WriteByte(File, COLB[0]) &&
              WriteByte(File, COLB[1]) && WriteByte(File, COLB[2]) && WriteByte(File, START) &&
              WriteByte(File, SCRON) && WriteByte(File, PEAK) && WriteByte(File, GGI) &&
              WriteInt(File, WINDS) && WriteInt(File, std::max(SCORE, SCOROLD)) &&
              WriteByte(File, 0) && WriteByte(File, 0) && WriteByte(File, 0) &&
              WriteByte(File, Kkeyrp) && WriteByte(File, Kmouse) && WriteByte(File, Kscrol) &&
              WriteByte(File, WAVE) && WriteByte(File, WIND) && WriteByte(File, SKIL) &&
              WriteByte(File, VISU);
    ok = ok && SyncFile(File);
    ok = CloseFile(File) && ok;
    File = nullptr;
    // Only a complete file replaces the old one, and never one the game did not read.
    if (ok) ok = KeepWritten(target);
    if (ok) ok = RenameFile(temp, target);
    if (!ok) {
        NotSaved(target + ": " + FileError());
        DeleteFile(temp);
        return false;
    }
    SyncDir(Path);
    return true;
}
