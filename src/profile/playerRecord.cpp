// Loading, saving and wiping the profile.
#include <fmt/core.h>

#include <utility>

#include "arena/game.h"
#include "config.h"
#include "frame/data.h"
#include "interface/ui.h"
#include "platform/native/system.h"
#include "platform/storage/storage.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "profile/savedRecord.h"
#include "settings.h"

namespace zelkor {

void Player::load() {
    saveBusy = true;
    const std::string box = boxName();
    Data->load(box);
    // Of a record, only the keys matter here: they say what to ask the box for.
    Record record = writeRecord(*this);
    Data->getTable(record);
    adopt(record);
    saveBusy = false;
    reportUnreadRecord(box);
}

void Player::adopt(const Record& record) {
    readRecord(record, *this);
    startLevel = currentLevel;
    g_music = musicOn;
    g_sound = soundOn;
    if (g_demoMode) applyDemoLevels();
}

void Player::applyDemoLevels() {
    using enum Power;
    constexpr std::pair<Power, int> LEVELS[] = {{PUSH, 3},    {FREEZE, 3},    {LASTSTAND, 5}, {REGEN, 5},
                                                {HEARTS, 8},  {SHIELDS, 8},   {BACKSTAB, 11}, {REFLEKTOR, 11},
                                                {ATTACK, 20}, {MOVEMENT, 20}, {WHIRLWIND, 1}, {DART, 1}};
    for (const auto& [name, level] : LEVELS) {
        PowerItem& item = getItem(name);
        item.level = level;
        if (level == 1 && item.state == PowerState::LOCKED) item.state = PowerState::UNLOCKED;
    }
}

// The lines for whoever started the game say what could not be read, and where; the player hears what it means.
void Player::reportUnreadRecord(const std::string& box) {
    const Storage::Report& report = g_storage->report(box);
    const std::string kept = report.keptAs.empty() ? "" : fmt::format(" is kept as {}.", report.keptAs);
    // Where what could not be used can't be moved aside either, no save will land.
    const bool isStuck = report.isStuck;
    const std::string wontSave = " It can't be moved aside either, so this game won't be saved.";
    std::string message;
    switch (report.loss) {
        case Storage::Loss::NONE: return;
        case Storage::Loss::LATEST:
            message = "Your latest progress could not be read, so you go on from the save before it.";
            if (isStuck) message += wontSave;
            if (!isStuck && !kept.empty()) message += " The latest" + kept;
            break;
        case Storage::Loss::ALL:
            message = "Your saved progress could not be read, so a new game begins.";
            if (isStuck) message += wontSave;
            if (!isStuck && !kept.empty()) message += " What was saved" + kept;
            break;
        case Storage::Loss::UNREAD:
            message = "Your saved progress could not be read.";
            if (kept.empty()) {
                message += " It is left untouched";
            } else if (report.isBackupKept) {
                message += " The save before the latest was damaged, and" + kept + " The latest is left untouched";
            } else {
                message += " The latest was damaged, and" + kept + " The save before it is left untouched";
            }
            message +=
                ", and this game won't be saved. Check that its files can be read, then start the game again to "
                "go back to your progress.";
            break;
    }
    // Each save that fails says no more than this.
    if (!report.allowsSaves()) wasToldOfFailedSave_ = true;
    lifetime_.after(0, [this, message] { tell(message); });
}

bool Player::isProgressKept() const {
    return g_storage->isKept(boxName());
}

std::string Player::boxName() {
    return std::string(g_useSSL ? g_saveFileName : "nosecretsBetaX");
}

bool Player::save() {
    // The next save writes everything again.
    if (saveBusy) return false;
    saveBusy = true;
    g_dailySacrifices->onSave();
    musicOn = g_music;
    soundOn = g_sound;
    Data->clear();
    Data->initTable(writeRecord(*this));
    if (g_ui && g_game && g_game->mode != GameMode::ENDLESS) g_ui->setLevel(currentLevel);
    const bool isWritten = Data->save();

    if (std::exchange(logJoystick, false)) logEvent(fmt::format("FIXED JOYSTICK = {}", fixedJoystick));
    // A frame later, since a save comes in the middle of other things, pausing among them.
    if (!isWritten && !std::exchange(wasToldOfFailedSave_, true)) lifetime_.after(0, [this] { reportFailedSave(); });
    saveBusy = false;
    return isWritten;
}

void Player::reportFailedSave() {
    tell(
        "Your progress could not be saved. Check that the disk has room, and that the game may read and write its "
        "files.");
}

void Player::tell(std::string message) {
    const Callback resume = g_ui ? g_ui->pauseForDevicePopup() : [] {};
    g_system->showAlert(lifetime_, std::string(config::NAME), std::move(message), {"OK"},
                        [resume](int /*button*/) { resume(); });
}

void Player::newGame() {
    adopt({});
    nags = {};
    currentLevel = startLevel = maxLevel = 0;
    g_score = 0;
    save();
    logEvent("NEW GAME");
}

}  // namespace zelkor
