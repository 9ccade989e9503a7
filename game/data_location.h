// Where a run keeps its saves. A copy of the game unpacked into a folder of
// its own keeps Data/ beside the program, as it always has; an installed
// program cannot write beside itself, so it keeps Data/ in the player's own
// data folder. The results file of a finished game goes next to that Data/.
#pragma once

#include <filesystem>

namespace rm {

struct DataLocationInputs {
    std::filesystem::path programDir;   // the folder that holds the program
    std::filesystem::path userDataDir;  // the player's data folder for this game
    // The program sits in an install tree (its help beside it in share/):
    // never litter that tree with Data/ even when it happens to be writable,
    // as it is for root.
    bool installed = false;
};

// The Data/ folder to use. Does not create it.
std::filesystem::path ChooseDataFolder(const DataLocationInputs& in);

struct DataFolder {
    std::filesystem::path dir;  // the Data/ folder of this run
    // The Data/ beside the program when it was passed over because it cannot
    // be written (a copy of the game unpacked into a read-only place, or a
    // Data/ the player has there made read-only); empty otherwise.
    std::filesystem::path passedOver;
    bool writable = true;  // whether `dir` can be written
};

// Chooses the folder and creates it; says whether a game can be saved there.
DataFolder PrepareDataFolder(const DataLocationInputs& in);

// Whether this user may create and replace files in the folder.
bool FolderIsWritable(const std::filesystem::path& dir);

}  // namespace rm
