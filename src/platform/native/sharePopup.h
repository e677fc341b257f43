// The device's share popup. It posts nothing: it shows the post, and where its picture is, for the player to pass on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelkor {

struct Post {
    std::string message;
    std::vector<std::string> images;  // files
    std::vector<std::string> links;
};

// A file of that name in the temporary folder, which lies in the data folder and so is the user's own.
std::string temporaryFile(std::string_view name);

// The simulator has no accounts, and so no popup.
bool canShowSharePopup(std::string_view service);
void showSharePopup(std::string_view service, const Post& post);

}  // namespace zelkor
