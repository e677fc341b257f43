// The device's share popup. It posts nothing: it shows the post, and where its picture is, for the player to pass on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/disk.h"

namespace zelkor {

struct Post {
    std::string message;
    std::vector<std::string> images;  // files
    std::vector<std::string> links;
};

// The temporary folder, which lies in the data folder and so is the user's own. Nothing if it can't be had.
std::optional<Folder> temporaryFolder();

// The simulator has no accounts, and so no popup.
bool canShowSharePopup(std::string_view service);
void showSharePopup(std::string_view service, const Post& post);

}  // namespace zelkor
