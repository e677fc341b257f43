// Renders every picture and font of the game into an assets folder, or checks a folder against the sources.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "arena/arena.h"
#include "beasts/beasts.h"
#include "figures/castPicture.h"
#include "figures/figures.h"
#include "fonts/fonts.h"
#include "interface/interface.h"
#include "paint/gallery.h"

namespace {

// Paints everything into the gallery in memory first; only then does the flag decide whether the
// gallery is written out or compared with the folder.
int run(int argc, char** argv) {
    CLI::App app{"Renders Zelkor's pictures and fonts."};
    std::string folder;
    std::string castFile;
    bool check = false;
    app.add_option("folder", folder, "The assets folder")->required();
    app.add_option("--cast", castFile, "Also write a picture of the whole cast to this file");
    app.add_flag("--check", check, "Write nothing; fail if a file differs from what the sources give");
    CLI11_PARSE(app, argc, argv);

    forge::Gallery gallery;
    // The cast.
    forge::beasts::addBeasts(gallery);
    forge::paintHeroes(gallery);
    forge::paintFoes(gallery);

    // The arena.
    forge::arena::addArena(gallery);

    // The interface.
    forge::addFonts(gallery);
    forge::ui::addButtonSheet(gallery);
    forge::ui::addAbilityScenes(gallery);
    forge::ui::addMenuButtons(gallery);
    forge::ui::addPanels(gallery);
    forge::ui::addHud(gallery);
    forge::ui::addApplicationIcon(gallery);

    if (!check) {
        // The cast picture is made from the gallery, so this has to come after the cast is added.
        // It goes straight to the named file and not into the gallery. In check mode the option
        // has no effect.
        if (!castFile.empty()) forge::writePng(forge::castPicture(gallery), castFile);
        fmt::print("{} files written\n", gallery.write(folder));
        return 0;
    }
    // Each differing file is named on the error stream, and a single one is enough for exit code
    // 1, so a script can rely on the status alone.
    const std::vector<std::string> stale = gallery.staleFiles(folder);
    for (const std::string& path : stale) fmt::print(stderr, "{} is not what its source gives\n", path);
    return stale.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelkor-forge-pictures: {}\n", error.what());
        return 1;
    }
}
