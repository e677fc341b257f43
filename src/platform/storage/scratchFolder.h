// A throwaway folder, for play that must not touch the player's own saves.
#pragma once

#include <string>

namespace zelkor {

// Removed, with all that is in it, on destruction.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zelkor
